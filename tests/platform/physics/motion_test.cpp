/*
 * Checks how bodies move against figures worked out by hand: falling and landing, steps per frame,
 * forces, explosions, and bodies moved, added or switched off by code. The landing test runs the
 * same integration beside the physics and compares the two after each step until the touch. Other
 * tests often turn gravity off so that one effect stands alone, then compare velocity or position
 * with the sum for that many steps.
 */
#include "physics_fixture.h"

#include <cmath>

using namespace testing_physics;

namespace {

constexpr float kGravity = 9.81f;

// Semi-implicit Euler, as the physics steps: velocity first, then position.
struct Fall {
    float height;
    int steps = 0;
    float velocity = 0;

    void Step(float dt) {
        velocity -= kGravity * dt;
        height += velocity * dt;
        ++steps;
    }
};

struct LandingCase {
    const char* name;
    bool sphere;
    float size;  // box edge or sphere radius
    // Swept spheres stop in the step that would carry them into the sea; others touch it at
    // the start of the next step.
    int eventStepAfterReaching;
};

class Landing : public PhysicsTest, public ::testing::WithParamInterface<LandingCase> {};

TEST_P(Landing, BodyFallingOntoTheSeaLandsWhereAndWhenTheIntegrationSays) {
    const LandingCase c = GetParam();
    const float rest = c.sphere ? c.size : c.size / 2;
    const Vec3 start(3, 8, -2);
    Sea();
    PhysicsBody& body = c.sphere ? Ball("body", start, c.size) : Crate("body", start, Vec3(c.size));
    Log(body);

    Fall fall{start.y};
    // Finds the first step that would bring the body down to its resting height. The box falls
    // 7.5, which 74 steps of 1/60 second cover and 73 do not, so `reach` is 74 and its event is
    // due in step 75; the smallest ball falls 7.9 and is due in step 76, its own `reach`.
    while (fall.height - rest > 0) {
        fall.Step(kStep);
    }
    const int reach = fall.steps;

    Fall expected{start.y};
    // The steps before `reach` are free fall, and an event in them would be too early. The two
    // steps run after the loop are `reach` and the next one, which covers both values of
    // eventStepAfterReaching.
    for (int step = 1; step < reach; ++step) {
        Steps(1);
        expected.Step(kStep);
        ASSERT_NEAR(body.transform().position().y, expected.height, 1e-3f) << "step " << step;
        ASSERT_NEAR(body.velocity().y, expected.velocity, 1e-3f) << "step " << step;
        ASSERT_TRUE(Events().empty()) << "step " << step;
    }
    Steps(2);
    ASSERT_EQ(Events().size(), 1u);
    EXPECT_EQ(Events()[0], (Event{"contact", "body", "sea"}));
    EXPECT_EQ(Events()[0].step, reach + c.eventStepAfterReaching);
    EXPECT_NEAR(Events()[0].contact.normal.y, 1, 1e-4f);

    Steps(100);
    const Vec3 end = body.transform().position();
    EXPECT_NEAR(end.y, rest, 0.01f);
    EXPECT_NEAR(end.x, start.x, 0.01f);
    EXPECT_NEAR(end.z, start.z, 0.01f);
    EXPECT_EQ(Events().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Bodies, Landing,
                         ::testing::Values(LandingCase{"Box", false, 1, 1},
                                           LandingCase{"Ball", true, 0.5f, 1},
                                           LandingCase{"SweptBall", true, 0.1f, 0}),
                         [](const ::testing::TestParamInfo<LandingCase>& p) {
                             return std::string(p.param.name);
                         });

TEST_F(PhysicsTest, StepsOnceATickAtMostFourAFrameAndNotWhileTimeStands) {
    PhysicsBody& body = Ball("ball", Vec3(0, 100, 0));
    Frames(1, 0.1f);  // six ticks owed, four run
    // The two ticks beyond the limit are dropped, not saved up: the last check of this test finds
    // 4 + 60 = 64 steps in all.
    EXPECT_NEAR(body.velocity().y, -kGravity * 4 * kStep, 1e-4f);

    world.clock().SetTimeScale(0);
    const Vec3 held = body.transform().position();
    Frames(30, 1 / 60.0f);
    EXPECT_EQ(body.transform().position(), held);
    EXPECT_NEAR(body.velocity().y, -kGravity * 4 * kStep, 1e-4f);

    world.clock().SetTimeScale(1);
    Frames(120, 1 / 120.0f);  // one second in half-tick frames: sixty steps
    EXPECT_NEAR(body.velocity().y, -kGravity * 64 * kStep, 1e-3f);
}

TEST_F(PhysicsTest, KinematicBodyMovedByCodePushesADynamicOneAndIsNotPushedBack) {
    PhysicsBody& pusher = Crate("pusher", Vec3(0, 0, 0));
    pusher.isKinematic = true;
    PhysicsBody& ball = Ball("ball", Vec3(2, 0, 0));
    ball.useGravity = false;
    for (int i = 1; i <= 50; ++i) {
        // The crate moves 0.05 a step, or 3 a second. Its face meets the ball when its centre is
        // at 2 - 0.5 - 0.5 = 1, in step 20, and the remaining thirty steps push.
        pusher.transform().SetPosition(Vec3(0.05f * i, 0, 0));
        Steps(1);
        // Exact equality: contact with the ball must not shift a kinematic body even slightly.
        ASSERT_EQ(pusher.transform().position(), Vec3(0.05f * i, 0, 0));
    }
    EXPECT_GT(ball.transform().position().x, 2.4f);
    EXPECT_GT(ball.velocity().x, 1.0f);
    EXPECT_NEAR(ball.transform().position().y, 0, 0.05f);
}

TEST_F(PhysicsTest, BodyMovedByCodeGoesWhereItIsPutAndKeepsItsVelocity) {
    PhysicsBody& plane = Crate("plane", Vec3(0, 50, 0), Vec3(8, 2, 6));
    plane.useGravity = false;
    plane.SetVelocity(Vec3(0, 0, 1));
    Steps(1);
    plane.transform().SetPosition(Vec3(100, 60, 0));
    plane.transform().SetRotation(Euler(0, 90, 0));
    Steps(1);
    EXPECT_NEAR(plane.transform().position().x, 100, 1e-4f);
    // The velocity survives the move, so z is the 0 it was put at plus one step at 1 a second.
    EXPECT_NEAR(plane.transform().position().z, kStep, 1e-4f);
    EXPECT_NEAR(Angle(plane.transform().rotation(), Euler(0, 90, 0)), 0, 0.01f);
    EXPECT_NEAR(plane.velocity().z, 1, 1e-4f);

    // The move reaches queries made before the next step as well.
    plane.transform().SetPosition(Vec3(-40, 60, 0));
    RaycastHit hit;
    ASSERT_TRUE(physics().Raycast(Vec3(-40, 0, 0), kUp, hit, 100));
    EXPECT_EQ(&hit.object(), &plane.object());
    EXPECT_NEAR(hit.distance, 59, 1e-3f);
}

TEST_F(PhysicsTest, BodyAddedByCodeWorksLikeOneFromData) {
    GameObject& crate = StaticBox("crate", Vec3(0, 10, 0), Vec3(1));
    Steps(5);
    EXPECT_EQ(crate.transform().position(), Vec3(0, 10, 0));

    auto& body = crate.AddComponent<PhysicsBody>();
    body.mass = 4;
    body.useGravity = false;
    // An impulse of 8 on a mass of 4 gives a velocity of 2, which ten steps turn into about 0.33
    // of travel.
    body.AddForce(Vec3(8, 0, 0), ForceMode::Impulse);
    Steps(10);
    EXPECT_NEAR(body.velocity().x, 2, 1e-4f);
    EXPECT_NEAR(crate.transform().position().y, 10, 1e-5f);
    EXPECT_NEAR(crate.transform().position().x, 2 * 10 * kStep, 1e-3f);

    body.useGravity = true;
    Steps(10);
    EXPECT_NEAR(body.velocity().y, -kGravity * 10 * kStep, 1e-3f);
}

TEST_F(PhysicsTest, ForceModesChangeVelocityAsTheirUnitsSay) {
    struct Case {
        ForceMode mode;
        float afterOneStep;  // x velocity of a 2 kg body pushed with 10 along x
    };
    // Force and Acceleration act over one step's time, Impulse and VelocityChange at once; Force
    // and Impulse are divided by the mass. The four results are about 0.083, 0.167, 5 and 10.
    const Case cases[] = {{ForceMode::Force, 10 / 2.0f * kStep},
                          {ForceMode::Acceleration, 10 * kStep},
                          {ForceMode::Impulse, 10 / 2.0f},
                          {ForceMode::VelocityChange, 10}};
    float apart = 0;
    for (const Case& c : cases) {
        PhysicsBody& body = Ball("ball", Vec3(0, 0, apart += 10));
        body.mass = 2;
        body.useGravity = false;
        body.AddForce(Vec3(10, 0, 0), c.mode);
        Steps(1);
        EXPECT_NEAR(body.velocity().x, c.afterOneStep, 1e-4f) << static_cast<int>(c.mode);
        Steps(1);  // a force lasts one step only
        EXPECT_NEAR(body.velocity().x, c.afterOneStep, 1e-4f) << static_cast<int>(c.mode);
    }
}

TEST_F(PhysicsTest, ExplosionPushFallsOffWithDistanceAndIsNothingFromTheRadiusOn) {
    const Vec3 centre(0, 0, 0);
    const float distances[] = {1, 2.5f, 5, 7.5f, 10, 12};
    std::vector<PhysicsBody*> bodies;
    for (float d : distances) {
        PhysicsBody& body = Ball("ball", Vec3(d, 0, 0), 0.2f);
        body.useGravity = false;
        bodies.push_back(&body);
    }
    for (PhysicsBody* body : bodies) {
        body->AddExplosionForce(100, centre, 10, 0, ForceMode::Impulse);
    }
    for (std::size_t i = 0; i < bodies.size(); ++i) {
        // The push falls linearly from 100 at the centre to 0 at the radius: 75 at 2.5, 50 at 5.
        // No step is run first, since an impulse shows in the velocity straight away.
        const float expected = distances[i] < 10 ? 100 * (1 - distances[i] / 10) : 0;
        EXPECT_NEAR(bodies[i]->velocity().x, expected, 1e-4f) << distances[i];
        EXPECT_NEAR(bodies[i]->velocity().y, 0, 1e-5f) << distances[i];
    }
}

TEST_F(PhysicsTest, ExplosionWithAnUpwardsModifierLiftsFromALoweredCentre) {
    PhysicsBody& body = Ball("ball", Vec3(4, 0, 0), 0.2f);
    body.useGravity = false;
    body.AddExplosionForce(100, Vec3(0), 10, 3, ForceMode::Impulse);
    const Vec3 v = body.velocity();
    // Strength and direction use different centres: the strength is 100 * (1 - 4 / 10) = 60, from
    // the true centre, while the direction comes from the centre lowered by 3, so the push splits
    // into 48 along x and 36 up.
    EXPECT_NEAR(glm::length(v), 60, 1e-3f);
    EXPECT_NEAR(v.y / v.x, 3.0f / 4.0f, 1e-4f);
}

TEST_F(PhysicsTest, DeactivatedBodyLeavesTheWorldAndComesBackWhereItWas) {
    Sea();
    PhysicsBody& ball = Ball("ball", Vec3(0, 5, 0));
    Steps(10);
    const Vec3 held = ball.transform().position();
    ball.object().SetActive(false);
    Steps(20);
    EXPECT_EQ(ball.transform().position(), held);
    RaycastHit hit;
    // The ball is held near 4.85 with its top near 5.35, and the ray ends at 100 - 95 = 5: it
    // would hit a ball still in the world, but it cannot reach the sea.
    EXPECT_FALSE(physics().Raycast(Vec3(0, 100, 0), -kUp, hit, 95));

    ball.object().SetActive(true);
    Steps(1);
    EXPECT_LT(ball.transform().position().y, held.y);
}

}  // namespace
