/*
 * Checks that a clone made with ClonePooled returns to its blueprint's pool when removed, and that
 * the next one made from that pool behaves like a new clone. The blueprint is parsed from JSON, so
 * the test components must be registered by name before parsing. Some tests dirty a clone, remove
 * it and compare its second life with the blueprint; others change its shape, remove it with a
 * parent or unload the world, and expect the pool to stay or become empty.
 */
#include "recorder.h"

#include "platform/core/blueprint.h"
#include "platform/core/resources.h"
#include "platform/core/scene_file.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

using namespace engine;
using testing_core::Journal;
using testing_core::Recorder;

namespace {

// State of its own that no field table holds: a component used again must not keep it.
class FrameCounter : public Behaviour {
public:
    int frames() const { return frames_; }

protected:
    void OnFrame() override { ++frames_; }

private:
    // Not named in the JSON, so resetting fields from the blueprint cannot bring it back to 0.
    int frames_ = 0;
};

// "partner" names the child object, so each clone has to link to its own tracer's Recorder. The
// types are looked up under their registered names.
constexpr const char* kRound = R"({
    "name": "round", "tag": "Bullet", "layer": 8,
    "components": [ { "type": "Recorder", "label": "round", "partner": "tracer" },
                    { "type": "FrameCounter" } ],
    "children": [ { "name": "tracer", "position": [0, 0, -1],
                    "components": [ { "type": "Recorder", "label": "tracer", "damage": 2 } ] } ]
})";

class PooledClones : public ::testing::Test {
protected:
    // Registration comes before ParseScene, which needs to know the component types. The fatal
    // check on the error text stops the test before it uses a blueprint that failed to parse.
    void SetUp() override {
        testing_core::RegisterTestComponents();
        ComponentRegistry::Instance().Add<FrameCounter>("FrameCounter");
        Journal().clear();
        ParseResult r = ParseScene(nlohmann::json::parse(kRound), "round", "round.json",
                                   world.resources(), true);
        ASSERT_EQ(r.error, "");
        round = r.blueprint;
    }

    // Removes at once instead of waiting for a tick to end. The reference must not be used as a
    // live object afterwards.
    void Remove(GameObject& object) {
        world.Destroy(object);
        world.ServeRemovals();
    }

    World world;
    Template round;
};

TEST_F(PooledClones, ARemovedCloneComesBackFromThePoolAsANewClone) {
    GameObject* first = world.ClonePooled(round, {1, 0, 0}, Identity());
    ASSERT_NE(first, nullptr);
    world.StepFrame(0.02f);
    Recorder& hull = *first->GetComponent<Recorder>();
    // From here every kind of state is disturbed: fields, tag, layer and the child's active flag.
    // Anything left unreset would show up in the second life.
    hull.label = "changed";
    hull.hits = 3;
    first->SetTag("Untagged");
    first->SetLayer(2);
    first->transform().child(0)->object().SetActive(false);
    // Handles from the first life, kept to show that using the same objects again does not bring
    // them back.
    const Ref<GameObject> oldRoot(first);
    const Ref<Recorder> oldHull(hull);
    Remove(*first);
    EXPECT_FALSE(oldRoot);
    EXPECT_EQ(world.pooledCount(round), 1u);

    Journal().clear();
    GameObject* again = world.ClonePooled(round, {0, 5, 0}, Euler(0, 90, 0));
    // Comparing the address is the proof of reuse; the old pointer is not read through.
    EXPECT_EQ(again, first);  // the same objects, used again
    EXPECT_EQ(world.pooledCount(round), 0u);
    // The object at this address is alive again, yet the old handles still read none: they belong
    // to the removed clone and not to the memory.
    EXPECT_FALSE(oldRoot);
    EXPECT_FALSE(oldHull);
    EXPECT_EQ(again->name(), "round(Clone)");
    EXPECT_EQ(again->tag(), "Bullet");
    EXPECT_EQ(again->layer(), 8);
    EXPECT_NEAR(again->transform().position().y, 5, 1e-5f);
    const Recorder& fresh = *again->GetComponent<Recorder>();
    EXPECT_EQ(fresh.label, "round");
    EXPECT_EQ(fresh.hits, 0);
    // The first life counted one frame, so 1 here would mean the component kept its state.
    EXPECT_EQ(again->GetComponent<FrameCounter>()->frames(), 0);
    GameObject& tracer = again->transform().child(0)->object();
    EXPECT_TRUE(tracer.activeSelf());
    ASSERT_TRUE(fresh.partner);
    // The link must lead into this clone's own tree, not to the blueprint's tracer.
    EXPECT_EQ(&fresh.partner->object(), &tracer);
    EXPECT_EQ(fresh.partner->damage, 2);
    // The lifecycle of a new clone: every component created, then enabled, then started.
    world.StepFrame(0.02f);
    EXPECT_EQ(Journal(),
              (std::vector<std::string>{"round.create", "tracer.create", "round.enable",
                                        "tracer.enable", "round.start", "tracer.start",
                                        "round.frame", "tracer.frame", "round.gui", "tracer.gui"}));
    EXPECT_EQ(again->GetComponent<FrameCounter>()->frames(), 1);
}

// A change that leaves the clone's components or children different from its blueprint, so that it
// can't be used again as it is.
struct ShapeChange {
    const char* name;
    std::function<void(World& world, GameObject& clone)> change;

    friend void PrintTo(const ShapeChange& c, std::ostream* os) { *os << c.name; }
};

class ChangedClones : public PooledClones, public ::testing::WithParamInterface<ShapeChange> {};

TEST_P(ChangedClones, AreRemovedForGoodInsteadOfPooled) {
    const std::size_t before = world.objectCount();
    GameObject* clone = world.ClonePooled(round, {}, Identity());
    GetParam().change(world, *clone);
    // Removing a component merely queues it; serving it here makes the change real before the
    // clone itself goes.
    world.ServeRemovals();
    Remove(*clone);
    EXPECT_EQ(world.pooledCount(round), 0u);
    // A tracer that was taken away is no longer under the clone and outlives it, which accounts
    // for the one extra object.
    EXPECT_LE(world.objectCount(), before + 1);  // at most the outside parent stays
    GameObject* next = world.ClonePooled(round, {}, Identity());
    // The change must not leak into later clones: again one tracer child, with a Recorder and a
    // FrameCounter on the root.
    EXPECT_EQ(next->transform().childCount(), 1u);
    EXPECT_EQ(next->components().size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, ChangedClones,
    ::testing::Values(
        ShapeChange{"AComponentAdded",
                    [](World&, GameObject& c) { c.AddComponent<Recorder>("extra"); }},
        ShapeChange{"AComponentRemoved",
                    [](World& w, GameObject& c) { w.Destroy(*c.GetComponent<FrameCounter>()); }},
        ShapeChange{"AChildAdded",
                    [](World& w, GameObject& c) {
                        w.CreateObject("smoke").transform().SetParent(&c.transform());
                    }},
        ShapeChange{"AChildTakenAway",
                    [](World&, GameObject& c) { c.transform().child(0)->SetParent(nullptr); }}),
    [](const ::testing::TestParamInfo<ShapeChange>& change) { return change.param.name; });

// The clone's shape is intact here; what keeps it out of the pool is that it goes as part of
// another object's tree.
TEST_F(PooledClones, ACloneRemovedWithTheObjectItHangsUnderIsNotPooled) {
    GameObject& aircraft = world.CreateObject("aircraft");
    GameObject* clone = world.ClonePooled(round, {}, Identity());
    clone->transform().SetParent(&aircraft.transform());
    Remove(aircraft);
    EXPECT_EQ(world.pooledCount(round), 0u);
    EXPECT_EQ(world.objectCount(), 0u);
}

TEST_F(PooledClones, UnloadingEmptiesThePools) {
    // Puts one clone in the pool, so that the zero after Clear means something.
    Remove(*world.ClonePooled(round, {}, Identity()));
    ASSERT_EQ(world.pooledCount(round), 1u);
    world.Clear();
    EXPECT_EQ(world.pooledCount(round), 0u);
}

}  // namespace
