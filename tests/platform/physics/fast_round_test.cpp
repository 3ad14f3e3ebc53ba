/*
 * Fires small, very fast spheres at boxes, at the sea and at each other, and checks that each
 * touch is found where the paths first meet. At these speeds a round covers many times its own
 * diameter in one physics step, so comparing only the positions at the end of steps would miss
 * most targets. The parameterised tests take speed, direction and offset from a table and derive
 * the expected contact from geometry. Gravity is switched off for every round, which keeps the
 * paths straight enough for that.
 */
#include "physics_fixture.h"

#include <cmath>

using namespace testing_physics;

namespace {

constexpr float kRoundRadius = 0.05f;
// Shorter than the physics step of 0.02, so frames and steps do not line up: 60 frames hold 50
// steps.
constexpr float kFrame = 1 / 60.0f;

struct Shot {
    const char* name;
    float speed;
    // Need not have unit length; the test normalises it before applying the speed.
    Vec3 direction;
    bool targetHasBody;
};

class FastRound : public PhysicsTest, public ::testing::WithParamInterface<Shot> {
protected:
    PhysicsBody& Round(Vec3 at, Vec3 velocity) {
        PhysicsBody& round = Ball("round", at, kRoundRadius);
        round.mass = 0.05f;
        // With gravity off the round flies in a straight line, so the point of impact follows from
        // the direction alone.
        round.useGravity = false;
        round.SetVelocity(velocity);
        return round;
    }
};

// At 1500 the round moves 30 units per step, so step ends fall at z = 30 and z = 60, either side
// of the box from 50 to 51. The slanted shot is 2.5 off in x and 1 in y at the near face, still
// inside the half sizes of 5 and 1.5.
TEST_P(FastRound, IsStoppedByAnAircraftSizedBoxOneUnitThick) {
    const Shot shot = GetParam();
    // The aircraft: 10 wide, 3 high, 1 thick, its near face at z = 50.
    GameObject& aircraft = StaticBox("aircraft", Vec3(0, 0, 50.5f), Vec3(10, 3, 1));
    if (shot.targetHasBody) {
        // A body without gravity leaves the box in place until it is hit, so the same expectations
        // serve both kinds of target.
        aircraft.AddComponent<PhysicsBody>().useGravity = false;
    }
    PhysicsBody& round = Round(Vec3(0), glm::normalize(shot.direction) * shot.speed);
    Log(round);
    Log(aircraft);
    Frames(30, kFrame);

    // The aircraft is created before the round, so its side is reported first.
    const std::vector<Event> expected = {{"contact", "aircraft", "round"},
                                         {"contact", "round", "aircraft"}};
    ASSERT_EQ(Events(), expected);
    EXPECT_LT(round.transform().position().z, 50.0f);
    // The centre stops one radius short of the face, at 49.95, and is still there when the half
    // second of frames is over.
    EXPECT_NEAR(round.transform().position().z, 50 - kRoundRadius, 0.05f);
    const Contact& onRound = Events()[1].contact;
    EXPECT_NEAR(onRound.normal.z, -1, 1e-3f);
    EXPECT_NEAR(onRound.point.z, 50, 1e-2f);
    // This is the speed before the impact, not what is left after it. For the slanted shot the z
    // part is 1500 / sqrt(1.0029), about 1497.8.
    EXPECT_NEAR(onRound.relativeVelocity.z, shot.speed * glm::normalize(shot.direction).z, 1);
}

INSTANTIATE_TEST_SUITE_P(Shots, FastRound,
                         ::testing::Values(Shot{"Straight1000", 1000, Vec3(0, 0, 1), false},
                                           Shot{"Straight1500", 1500, Vec3(0, 0, 1), false},
                                           Shot{"Slanted1500", 1500, Vec3(0.05f, 0.02f, 1), false},
                                           Shot{"Straight3000", 3000, Vec3(0, 0, 1), false},
                                           Shot{"IntoABody1500", 1500, Vec3(0, 0, 1), true}),
                         [](const ::testing::TestParamInfo<Shot>& p) {
                             // GoogleTest appends this to the test name, so each entry needs a
                             // unique name of letters, digits or underscores.
                             return std::string(p.param.name);
                         });

TEST_F(PhysicsTest, FastRoundIsStoppedByTheSeaAtAnyAngle) {
    Sea();
    const float slopes[] = {1, 0.2f, 0.05f};  // downward part of the direction
    float x = 0;
    for (float slope : slopes) {
        // The rounds start at x = 1000, 2000 and 3000 and fly along z, so they cannot disturb one
        // another.
        PhysicsBody& round = Ball("round", Vec3(x += 1000, 30, 0), kRoundRadius);
        round.useGravity = false;
        round.SetVelocity(glm::normalize(Vec3(0, -slope, 1)) * 1500.0f);
    }
    // The flattest shot must travel about 600 units in z to come down 30, which takes 0.4 of this
    // one second.
    Frames(60, 1 / 60.0f);
    // The rounds share a name, so they are gathered by volume and the sea is skipped.
    for (Collider* volume : world.FindObjectsOfType<Collider>()) {
        if (volume->object().name() == "round") {
            EXPECT_NEAR(volume->transform().position().y, kRoundRadius, 0.01f);
        }
    }
}

TEST_F(PhysicsTest, RoundsOnALayerThatIgnoresItselfPassEachOther) {
    // A layer can be paired with itself, which is what keeps rounds of one kind from hitting each
    // other.
    physics().SetLayersCollide(12, 12, false);
    PhysicsBody& a = Ball("a", Vec3(0, 0, -20), kRoundRadius);
    PhysicsBody& b = Ball("b", Vec3(0, 0, 20), kRoundRadius);
    for (PhysicsBody* round : {&a, &b}) {
        round->useGravity = false;
        round->object().SetLayer(12);
        Log(*round);
    }
    a.SetVelocity(Vec3(0, 0, 1000));
    b.SetVelocity(Vec3(0, 0, -1000));
    Frames(10, kFrame);
    EXPECT_TRUE(Events().empty());
    // Being past b's starting point shows that the round flew on and was not stopped silently. Ten
    // frames hold eight steps of 20 units each.
    EXPECT_GT(a.transform().position().z, 20);
}

TEST_F(PhysicsTest, RoundHitsTheAircraftWhereItIsAfterCodeMovedIt) {
    PhysicsBody& aircraft = Crate("aircraft", Vec3(0, 0, 30), Vec3(10, 3, 1));
    aircraft.useGravity = false;
    PhysicsBody& round = Ball("round", Vec3(40, 0, 0), kRoundRadius);
    round.useGravity = false;
    Log(round);
    // A step runs with the aircraft at its first place, so the later move has to replace a
    // position the physics has already used.
    Frames(2, kFrame);
    // The aircraft is flown into the round's path just before it fires.
    aircraft.transform().SetPosition(Vec3(40, 0, 30));
    round.SetVelocity(Vec3(0, 0, 1500));
    Frames(5, kFrame);
    ASSERT_EQ(Events().size(), 1u);
    // The near face is at 30 - 0.5 = 29.5. At x = 40 the round would have met nothing where the
    // aircraft stood before.
    EXPECT_NEAR(round.transform().position().z, 29.5f - kRoundRadius, 0.05f);
}

struct Meeting {
    const char* name;
    Vec3 offset;   // of the second round from the first's line
    float speedA;  // toward +z, from z = -20
    float speedB;  // toward -z, from z = +20
    bool meet;
};

class FastRoundsMeeting : public PhysicsTest, public ::testing::WithParamInterface<Meeting> {};

TEST_P(FastRoundsMeeting, TouchOnceOnBothSidesWhenTheirPathsComeWithinReach) {
    const Meeting m = GetParam();
    PhysicsBody& a = Ball("a", Vec3(0, 0, -20), kRoundRadius);
    PhysicsBody& b = Ball("b", m.offset + Vec3(0, 0, 20), kRoundRadius);
    for (PhysicsBody* round : {&a, &b}) {
        round->useGravity = false;
        Log(*round);
    }
    a.SetVelocity(Vec3(0, 0, m.speedA));
    b.SetVelocity(Vec3(0, 0, -m.speedB));
    // Ten seconds, because the slow pair closes its 40 units at 10 per second and needs about four
    // of them.
    Frames(600, kFrame);
    if (!m.meet) {
        EXPECT_TRUE(Events().empty());
        return;
    }
    ASSERT_EQ(Events(), (std::vector<Event>{{"contact", "a", "b"}, {"contact", "b", "a"}}));
    const Contact& onA = Events()[0].contact;
    // Where the spheres first touch, offset sideways by at most their reach.
    const float reach = 2 * kRoundRadius;
    const float sideways = glm::length(m.offset);
    // The root needs a sideways offset below the reach of 0.1, and the pair at 0.11 has returned
    // above. An offset of 0.05 gives sqrt(0.01 - 0.0025) / 0.1 = 0.866, negative because the
    // normal points back towards a.
    EXPECT_NEAR(onA.normal.z, -std::sqrt(reach * reach - sideways * sideways) / reach, 0.01f);
    // Self minus other: b flies towards -z, so subtracting its velocity adds the two speeds.
    EXPECT_NEAR(onA.relativeVelocity.z, m.speedA + m.speedB, 1);
    EXPECT_NEAR(glm::dot(Events()[1].contact.normal, onA.normal), -1, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(
    Paths, FastRoundsMeeting,
    ::testing::Values(Meeting{"HeadOnWithinOneStep", Vec3(0), 1000, 1000, true},
                      Meeting{"Slow", Vec3(0), 5, 5, true},
                      Meeting{"IntoOneAtRest", Vec3(0.05f, 0, 0), 1500, 0, true},
                      Meeting{"PassingJustWide", Vec3(0.11f, 0, 0), 1000, 1000, false}),
    [](const ::testing::TestParamInfo<Meeting>& p) { return std::string(p.param.name); });

TEST_F(PhysicsTest, FastRoundCrossingATriggerWithinOneStepEntersAndLeavesIt) {
    GameObject& gate = StaticBox("gate", Vec3(0, 0, 30), Vec3(4, 4, 1));
    gate.GetComponent<Collider>()->isTrigger = true;
    Log(gate);
    PhysicsBody& round = Ball("round", Vec3(0), kRoundRadius);
    round.useGravity = false;
    Log(round);
    round.SetVelocity(Vec3(0, 0, 1500));
    Frames(10, kFrame);
    // Each change is told to both sides before the next one, the older gate first.
    const std::vector<Event> expected = {{"enter", "gate", "round"},
                                         {"enter", "round", "gate"},
                                         {"exit", "gate", "round"},
                                         {"exit", "round", "gate"}};
    EXPECT_EQ(Events(), expected);
    // A trigger reports the round but must not slow it: eight steps of 30 units take it to about
    // 240.
    EXPECT_GT(round.transform().position().z, 100);
}

}  // namespace
