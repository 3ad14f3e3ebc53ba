/*
 * Builds a bomb from JSON text, clones it into the world and drops it on the sea, to show that
 * components read from data behave like those added in code. The text becomes a template, the
 * clone gets its own components, and the step loop then drives them through the usual events.
 */
#include "physics_fixture.h"

#include "platform/core/resources.h"
#include "platform/core/scene_file.h"
#include "platform/physics/capsule_collider.h"
#include "platform/physics/physics_components.h"

#include <nlohmann/json.hpp>

using namespace testing_physics;

namespace {

TEST_F(PhysicsTest, BodiesAndVolumesFromATemplateWorkLikeOnesMadeInCode) {
    // Comes before parsing, because the template names its physics components by type.
    RegisterPhysicsComponents();
    const auto document = nlohmann::json::parse(R"({
        "name": "bomb", "layer": 6,
        "components": [
            { "type": "PhysicsBody", "mass": 3, "useGravity": true, "isKinematic": false },
            { "type": "CapsuleCollider", "radius": 0.3, "height": 2, "direction": 2,
              "center": [0, 0, 0.5] } ],
        "children": [ { "name": "fuse", "position": [0, -0.2, 0],
            "components": [ { "type": "SphereCollider", "radius": 0.2, "isTrigger": true } ] } ]
    })");
    ParseResult parsed = ParseScene(document, "bomb", "bomb.json", world.resources(), true);
    ASSERT_TRUE(parsed.blueprint) << parsed.error;
    const Template bomb = parsed.blueprint;

    Sea();
    GameObject* clone = world.Clone(bomb, Vec3(0, 5, 0), Identity());
    ASSERT_NE(clone, nullptr);
    auto* body = clone->GetComponent<PhysicsBody>();
    auto* casing = clone->GetComponent<CapsuleCollider>();
    ASSERT_NE(body, nullptr);
    ASSERT_NE(casing, nullptr);
    EXPECT_EQ(body->mass, 3);
    EXPECT_EQ(casing->direction, 2);
    EXPECT_EQ(casing->center, Vec3(0, 0, 0.5f));
    // The fuse has no body of its own; its collider belongs to the body on its parent.
    Collider* fuse = clone->transform().child(0)->object().GetComponent<Collider>();
    ASSERT_NE(fuse, nullptr);
    EXPECT_TRUE(fuse->isTrigger);
    EXPECT_EQ(fuse->attachedBody(), body);
    // Logging the clone is enough to record the fuse's trigger event, as the child's events reach
    // the object with the body.
    Log(*clone);

    Steps(120);
    // Lying on its side on the sea, the trigger of its fuse dipping into the water.
    EXPECT_NEAR(clone->transform().position().y, 0.3f, 0.02f);
    // The fuse hangs lower than the casing and reaches the sea first.
    const std::vector<Event> expected = {{"enter", "bomb(Clone)", "sea"},
                                         {"contact", "bomb(Clone)", "sea"}};
    EXPECT_EQ(Events(), expected);
}

}  // namespace
