/*
 * Parses templates from JSON text and clones them into a world, checking that a clone gets its own
 * objects, handles and field values while links to other templates stay shared. Parse resolves
 * names through the world's resources, and world.Clone places a copy at a given position and
 * rotation. SetUp registers Recorder before anything is parsed and clears the journal, which is
 * shared by the whole test program.
 */
#include "recorder.h"

#include "platform/core/blueprint.h"
#include "platform/core/resources.h"
#include "platform/core/scene_file.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

using namespace engine;
using testing_core::Recorder;

namespace {

class Templates : public ::testing::Test {
protected:
    void SetUp() override {
        testing_core::RegisterTestComponents();
        testing_core::Journal().clear();
    }

    // A parse error is recorded as a failed check but does not stop the test, which goes on with
    // whatever blueprint came back.
    Template Parse(const char* text, const char* name = "plane") {
        ParseResult r = ParseScene(nlohmann::json::parse(text), name, std::string(name) + ".json",
                                   world.resources(), true);
        EXPECT_EQ(r.error, "");
        return r.blueprint;
    }

    World world;
};

// References start from the template's root: gun/barrel leads to the Recorder two levels down.
constexpr const char* kPlane = R"({
    "name": "bomber", "tag": "Enemy", "layer": 28, "position": [1, 2, 3],
    "components": [ { "type": "Recorder", "label": "hull", "partner": "gun/barrel",
                      "buddy": "gun" } ],
    "children": [ { "name": "gun", "position": [0, 1, 0],
                    "children": [ { "name": "barrel",
                                    "components": [ { "type": "Recorder", "label": "barrel",
                                                      "damage": 5 } ] } ] } ]
})";

TEST_F(Templates, CloneIsNamedAfterTheTemplateAndPlacedWhereAsked) {
    Template plane = Parse(kPlane);
    GameObject* clone = world.Clone(plane, {10, 0, 0}, Euler(0, 90, 0));
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->name(), "bomber(Clone)");
    EXPECT_EQ(clone->tag(), "Enemy");
    EXPECT_EQ(clone->layer(), 28);
    // The position asked for replaces the template's own 1, 2, 3 instead of adding to it.
    EXPECT_NEAR(clone->transform().position().x, 10, 1e-5);
    GameObject& gun = clone->transform().child(0)->object();
    EXPECT_EQ(gun.name(), "gun");
    // The child keeps its local offset under the turned root.
    EXPECT_NEAR(gun.transform().position().y, 1, 1e-5);
}

TEST_F(Templates, HandlesInsideTheTemplatePointAtTheClonesOwnObjects) {
    Template plane = Parse(kPlane);
    GameObject* a = world.Clone(plane, {}, Identity());
    GameObject* b = world.Clone(plane, {}, Identity());
    auto* hullA = a->GetComponent<Recorder>();
    auto* hullB = b->GetComponent<Recorder>();
    ASSERT_TRUE(hullA->partner);
    // Climbing from the handle's target to its root shows which clone the target belongs to.
    EXPECT_EQ(&hullA->partner->object().transform().root(), &a->transform());
    EXPECT_EQ(&hullB->partner->object().transform().root(), &b->transform());
    EXPECT_EQ(hullA->partner->damage, 5);
    EXPECT_EQ(hullA->buddy->name(), "gun");
    EXPECT_NE(hullA->buddy.get(), hullB->buddy.get());
    // The prototype itself is not in the world.
    EXPECT_EQ(world.objectCount(), 6u);
}

TEST_F(Templates, ClonedFieldsAreIndependentOfTheTemplate) {
    Template plane = Parse(kPlane);
    GameObject* a = world.Clone(plane, {}, Identity());
    a->GetComponent<Recorder>()->label = "changed";
    // Cloned after the change, so a label shared with the template would show up here.
    GameObject* b = world.Clone(plane, {}, Identity());
    EXPECT_EQ(b->GetComponent<Recorder>()->label, "hull");
}

TEST_F(Templates, ReferencesToOtherTemplatesAreKept) {
    Template bomb = Parse(R"({ "name": "bullet_napalm", "tag": "Bullet" })", "bullet_napalm");
    // The bullet has to be known before the bomber is parsed, since an unknown template name in a
    // field is an error.
    world.resources().Add(Blueprint::kKind, bomb);
    Template plane = Parse(R"({ "name": "bomber",
        "components": [ { "type": "Recorder", "spawn": "bullet_napalm" } ] })");
    GameObject* clone = world.Clone(plane, {}, Identity());
    const Template& kept = clone->GetComponent<Recorder>()->spawn;
    // The same blueprint, not an equal one: the link is copied, not what it points to.
    EXPECT_EQ(kept.get(), bomb.get());
    GameObject* dropped = world.Clone(kept, {0, -1, 0}, Identity());
    EXPECT_EQ(dropped->name(), "bullet_napalm(Clone)");
    EXPECT_EQ(dropped->tag(), "Bullet");
}

TEST_F(Templates, EmptyTemplateClonesNothing) {
    EXPECT_EQ(world.Clone(Template(), {}, Identity()), nullptr);
}

TEST_F(Templates, InactiveTemplateRootGivesAnInactiveCloneThatIsCreatedWhenActivated) {
    Template t = Parse(R"({ "name": "smoke", "active": false,
        "components": [ { "type": "Recorder", "label": "smoke" } ] })");
    // An inactive root still yields an object, but OnCreate waits until it is activated, and then
    // comes before OnEnable.
    GameObject* clone = world.Clone(t, {}, Identity());
    EXPECT_FALSE(clone->activeSelf());
    EXPECT_TRUE(testing_core::Journal().empty());
    clone->SetActive(true);
    EXPECT_EQ(testing_core::Journal(), (std::vector<std::string>{"smoke.create", "smoke.enable"}));
}

}  // namespace
