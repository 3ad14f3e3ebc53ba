/*
 * Calls the manoeuvres, measurements, damage and firing of EnemyAir one at a time and compares
 * each with a result worked out by hand. The fixture sets up one aircraft and steps the world
 * once, which fixes the frame time at 0.25 seconds for the direct calls that follow. Tests write
 * the pilot's working values, such as speed, distance and flightHeight, before a call, because the
 * manoeuvres read them as they stand. Many loop over a table and must reset pose and speed for
 * each row, since a manoeuvre changes both.
 */
#include "aircraft_fixture.h"

#include "aircraft/enemy_air.h"

#include "platform/base/log.h"
#include "platform/physics/physics_body.h"
#include "platform/render/particle_emitter.h"

#include <cmath>

using namespace testing_aircraft;
using game::EnemyAir;
using FlightState = EnemyAir::FlightState;

namespace {

// The manoeuvres driven by hand, with the working values in view.
class Pilot : public EnemyAir {
public:
    using EnemyAir::acceleration;
    using EnemyAir::body;
    using EnemyAir::distance;
    using EnemyAir::distanceMin;
    using EnemyAir::flightHeight;
    using EnemyAir::heightMin;
    using EnemyAir::rotatingDamp;
    using EnemyAir::speed;
    using EnemyAir::speedMax;
    using EnemyAir::speedMin;
};

class EnemyAirTest : public AircraftTest {
protected:
    static constexpr float kFrame = 0.25f;

    // The initialisers run in the order of the member declarations, so plane has to stay declared
    // before pilot, which is added to it.
    EnemyAirTest() : plane(Object("plane", Vec3(0, 100, 0))), pilot(plane.AddComponent<Pilot>()) {
        pilot.SetupFlighter();
        // One tick, sped up so that the manoeuvres see a frame time of kFrame.
        world.clock().SetTimeScale(static_cast<float>(kFrame / engine::Clock::kTick));
        // The tests step no further frame, so the frame time stays at kFrame and every expected
        // value can be computed from it.
        world.StepFrame(engine::Clock::kTick);
    }

    void Pose(Vec3 position, Quat rotation) {
        plane.transform().SetPositionAndRotation(position, rotation);
    }
    // Pitched by `degrees` (nose down when positive), nudged by the least amount that keeps
    // float rounding from measuring an exact boundary angle a hair below it.
    void PoseMeasuring(Vec3 position, float degrees) {
        const float target = std::abs(degrees);
        float pitch = target;
        // Each round moves the pitch by the smallest step a float can take, so the pose stays
        // within rounding of the angle asked for. Without this, a pose meant as 30 degrees could
        // measure just under 30 and fall on the other side of the limit.
        for (int i = 0; i < 64; ++i) {
            Pose(position, Euler(degrees < 0 ? -pitch : pitch, 0, 0));
            if (pilot.GetFlighterBodyAngle() >= target) {
                return;
            }
            pitch = std::nextafter(pitch, 90.0f);
        }
        // FAIL returns from this helper only; the calling test is marked as failed but goes on
        // with its last pose.
        FAIL() << "no pose measures " << degrees;
    }

    GameObject& plane;
    Pilot& pilot;
};

TEST_F(EnemyAirTest, SpeedChangesByTheAccelerationWithinItsLimits) {
    EXPECT_EQ(pilot.speed, 30);
    EXPECT_EQ(pilot.speedMin, 30);
    EXPECT_EQ(pilot.speedMax, 100);
    EXPECT_EQ(pilot.acceleration, 2);
    struct Case {
        float start;
        bool up;
        float expected;
    };
    // One call changes the speed by 2 * 0.25 = 0.5. From 99.9 that would pass 100 and from 30.2 it
    // would drop under 30, so both stop at the limit.
    const Case cases[] = {
        {30, false, 30},    {100, true, 100},   {50, true, 50.5f},
        {50, false, 49.5f}, {99.9f, true, 100}, {30.2f, false, 30},
    };
    for (const Case& c : cases) {
        pilot.speed = c.start;
        c.up ? pilot.Accelerate() : pilot.SlowDown();
        EXPECT_FLOAT_EQ(pilot.speed, c.expected) << c.start << (c.up ? " up" : " down");
    }
}

TEST_F(EnemyAirTest, BodyAngleIsTheNosePitchEitherWay) {
    struct Case {
        Vec3 euler;
        float expected;
    };
    // Only the nose's slope against the horizontal counts: heading and roll leave it at 0, and
    // climbing or diving 45 degrees both give 45.
    const Case cases[] = {
        {{0, 0, 0}, 0},   {{0, 135, 20}, 0}, {{-90, 0, 0}, 90}, {{90, 0, 0}, 90},
        {{45, 0, 0}, 45}, {{-45, 0, 0}, 45}, {{45, 70, 0}, 45},
    };
    for (const Case& c : cases) {
        Pose(Vec3(0, 100, 0), Euler(c.euler));
        EXPECT_NEAR(pilot.GetFlighterBodyAngle(), c.expected, 1e-3f)
            << c.euler.x << " " << c.euler.y << " " << c.euler.z;
    }
}

TEST_F(EnemyAirTest, MeasuresDistanceHeightAndHorizontalBearing) {
    GameObject& ship = Ship(Vec3(0, 0, 0));
    Transform* target = &ship.transform();
    struct Case {
        Vec3 position;
        Vec3 euler;
        float bearing;
    };
    // The bearing runs from the nose as it points, pitch included, to the horizontal direction of
    // the ship. With the ship level ahead and the nose 30 degrees up it is therefore 30, and with
    // the ship straight above or below it is 90.
    const Case cases[] = {
        {{0, 100, 0}, {0, 0, 0}, 90},       // ship straight below
        {{0, -50, 0}, {-30, 0, 0}, 90},     // ship straight above
        {{0, 100, -300}, {0, 0, 0}, 0},     // ship ahead, level
        {{0, 100, -300}, {-30, 0, 0}, 30},  // the nose is not levelled first
        {{-300, 100, 0}, {0, 0, 0}, 90},    // ship to the right
        {{0, 100, 300}, {0, 0, 0}, 180},    // ship behind
    };
    for (const Case& c : cases) {
        Pose(c.position, Euler(c.euler));
        EXPECT_NEAR(pilot.GetAngleBetweenTarget(target), c.bearing, 1e-3f) << c.position.z;
        // The ship is at the origin, so the plane's position is also its offset from it.
        EXPECT_FLOAT_EQ(pilot.GetDistance(target), glm::length(c.position));
        // The height is signed: -50 when the aircraft is under its target.
        EXPECT_FLOAT_EQ(pilot.GetHeightFormTarget(target), c.position.y);
    }
}

TEST_F(EnemyAirTest, MeasurementsWithoutTargetAreMinusOneAndSaySo) {
    LogCapture log;
    EXPECT_EQ(pilot.GetDistance(nullptr), -1);
    EXPECT_EQ(pilot.GetHeightFormTarget(nullptr), -1);
    EXPECT_EQ(pilot.GetAngleBetweenTarget(nullptr), -1);
    // Distance and height share one message, the bearing has its own.
    EXPECT_EQ(log.Count("Target not found"), 2);
    EXPECT_EQ(log.Count("no target!"), 1);
}

TEST_F(EnemyAirTest, RunAwaySpeedsUpAndRaisesTheNoseOnlyWhenFlatTooCloseOrTooLow) {
    struct Case {
        float pitchUp;
        float distance;
        float height;
        bool raises;
    };
    // The nose goes up when its angle is under 30, the distance under 100 or the height under 70.
    // One reason is enough, and the third row, with all three exactly on their limits, shows that
    // a limit itself does not count.
    const Case cases[] = {
        {29, 500, 200, true}, {30, 500, 200, false}, {30, 100, 70, false},
        {45, 99, 200, true},  {45, 500, 69, true},   {0, 500, 200, true},
    };
    for (const Case& c : cases) {
        // Negated because a positive pitch points the nose down.
        PoseMeasuring(Vec3(0, 100, 0), -c.pitchUp);
        pilot.distance = c.distance;
        pilot.flightHeight = c.height;
        pilot.speed = 50;
        // Cleared first, so that the check below proves RunAway itself asks for a new orientation.
        pilot.mustCalcRotation = false;
        pilot.RunAway();
        EXPECT_FLOAT_EQ(pilot.speed, 50.5f);
        EXPECT_TRUE(pilot.mustCalcRotation);
        // Half the airspeed in degrees per second: 50.5 * 0.5 * 0.25.
        const float expected = c.raises ? c.pitchUp + 6.3125f : c.pitchUp;
        EXPECT_NEAR(pilot.GetFlighterBodyAngle(), expected, 1e-3f)
            << c.pitchUp << " " << c.distance << " " << c.height;
    }
}

TEST_F(EnemyAirTest, FlightForwardFliesAlongTheNoseWithASmallRoll) {
    const Quat start = Euler(-20, 60, 0);
    // The roll is only held to a bound, 10 * 0.25 = 2.5 degrees a call, so several calls from the
    // same pose are checked.
    for (int i = 0; i < 20; ++i) {
        Pose(Vec3(0, 100, 0), start);
        pilot.FlightForward();
        const Transform& t = plane.transform();
        // The move is 30 * 0.25 = 7.5 units along the nose.
        const Vec3 expectedMove = start * kForward * (30 * kFrame);
        EXPECT_NEAR(glm::distance(t.position(), Vec3(0, 100, 0) + expectedMove), 0, 1e-3f);
        // A roll about the nose leaves the forward direction alone, so this shows that the
        // aircraft neither pitches nor yaws.
        EXPECT_NEAR(glm::distance(t.forward(), start * kForward), 0, 1e-5f);
        EXPECT_LE(Angle(t.rotation(), start), 10 * kFrame + 1e-3f);
    }
}

TEST_F(EnemyAirTest, TurnNoseSlowsDownAndTurnsASpeedDependentFractionTowardThePoint) {
    GameObject& point = Object("point", Vec3(500, 100, 0));
    pilot.speed = 50;
    // Asks for the orientation to be worked out; the turn does so and clears the flag.
    pilot.mustCalcRotation = true;
    const Quat goal = LookRotation(Vec3(1, 0, 0));
    const float before = Angle(plane.transform().rotation(), goal);
    pilot.TunNose(&point.transform());
    EXPECT_FLOAT_EQ(pilot.speed, 49.5f);
    EXPECT_FALSE(pilot.mustCalcRotation);
    // The speed after slowing down counts: 0.25 * 49.5 * 0.01 is about 0.124, which takes the
    // angle of 90 degrees to about 78.9.
    const float fraction = kFrame * 49.5f * 0.1f * 0.1f;
    EXPECT_NEAR(Angle(plane.transform().rotation(), goal), before * (1 - fraction), 1e-2f);
}

TEST_F(EnemyAirTest, DescentTurnsTowardTheTargetFromTheLastRequestedOrientation) {
    GameObject& ship = Ship(Vec3(0, 0, 400));
    pilot.target = ship.transform();
    // The direction from the plane at (0, 100, 0) to the ship's first place, kept as the yardstick
    // after the ship moves.
    const Quat toShip = LookRotation(Vec3(0, -100, 400));

    // No orientation was ever requested: speed only.
    pilot.Descent();
    EXPECT_FLOAT_EQ(pilot.speed, 30.5f);
    EXPECT_NEAR(Angle(plane.transform().rotation(), Identity()), 0, 1e-4f);

    pilot.mustCalcRotation = true;
    pilot.Descent();
    EXPECT_FALSE(pilot.mustCalcRotation);
    const float first = Angle(plane.transform().rotation(), toShip);
    EXPECT_LT(first, Angle(Identity(), toShip));

    // The ship moves; later frames keep turning toward the orientation computed before.
    ship.transform().SetPosition(Vec3(400, 0, 0));
    pilot.Descent();
    // Had the goal been worked out afresh, the nose would now swing toward +x instead of closing
    // in on the old direction.
    EXPECT_LT(Angle(plane.transform().rotation(), toShip), first);
}

TEST_F(EnemyAirTest, AvoidObstaclesStepsAsideOnceAlongItsOwnAxes) {
    // Expected step in the aircraft's own axes, in units of 2 * dt.
    struct Case {
        Vec3 other;
        float pitchDown;
        Vec3 step;
    };
    // The sideways step comes first and the height is compared after it, so one step can bring on
    // the other. With the other aircraft at the left on equal height, the plane rises by 0.5, is
    // then the higher one, and also moves 0.5 against its right axis. From a pitch of 30 degrees
    // on, the height comparison moves nothing.
    const Case cases[] = {
        {{0, 100, 20}, 0, {0, 0, 0}},   // same x, same height: no move at all
        {{0, 100, 20}, 90, {0, 0, 0}},  // the same, nose straight down
        // Other on the left: moveRight, the own up axis. That lifts it above the other, so
        // moveUp, the negated right axis, follows.
        {{-5, 100, 20}, 0, {-1, 1, 0}},
        // On the right: moveLeft sinks it below the other, and moveDown follows.
        {{5, 100, 20}, 0, {1, -1, 0}},
        {{5, 100, 20}, 30, {0, -1, 0}},
        {{0, 90, 20}, 0, {-1, 0, 0}},   // other lower: moveUp
        {{0, 110, 20}, 0, {1, 0, 0}},   // other higher: moveDown
        {{0, 110, 20}, 29, {1, 0, 0}},  // pitched under 30 degrees
        {{0, 90, 20}, 30, {0, 0, 0}},   // lower, pitched 30 degrees: no vertical move
        {{0, 110, 20}, 45, {0, 0, 0}},  // higher, pitched 45 degrees
        {{-5, 90, 20}, 29, {-1, 1, 0}},
    };
    for (const Case& c : cases) {
        PoseMeasuring(Vec3(0, 100, 0), c.pitchDown);
        // Read back after posing, since the nudged pitch can differ slightly from the table's.
        const Quat rotation = plane.transform().rotation();
        GameObject& other = Object("other", c.other);
        pilot.AvoidObstacles(&other.transform());
        const Vec3 moved = plane.transform().position() - Vec3(0, 100, 0);
        // The rotation carries the step from the aircraft's own axes into the world, where the
        // move is measured.
        const Vec3 expected = rotation * c.step * (2 * kFrame);
        EXPECT_NEAR(glm::distance(moved, expected), 0, 1e-4f)
            << c.other.x << " " << c.other.y << " pitch " << c.pitchDown;
        world.Destroy(other);
    }
}

TEST_F(EnemyAirTest, DamageNeverTakesHitPointsBelowZero) {
    struct Case {
        float hp;
        float damage;  // < 0: OnHit
        float expected;
    };
    // OnHit takes 10 points, so 30 becomes 20 and 5 stops at 0. A value already below zero is left
    // as it is, not raised to zero.
    const Case cases[] = {
        {10, 15, 0}, {0, -1, 0}, {30, 12, 18}, {30, -1, 20}, {5, -1, 0}, {-3, 1, -3},
    };
    for (const Case& c : cases) {
        pilot.HPOfEnemy = c.hp;
        c.damage < 0 ? pilot.OnHit() : pilot.ApplyDamage(c.damage);
        EXPECT_FLOAT_EQ(pilot.HPOfEnemy, c.expected) << c.hp << " " << c.damage;
    }
    // Further hits after the points have run out must leave them at exactly zero.
    pilot.HPOfEnemy = 10;
    pilot.ApplyDamage(15);
    pilot.OnHit();
    EXPECT_EQ(pilot.HPOfEnemy, 0);
}

TEST_F(EnemyAirTest, SetupAddsAWeightlessBodyOnlyWhenThereIsNone) {
    EXPECT_EQ(pilot.body.get(), plane.GetComponent<PhysicsBody>());
    EXPECT_EQ(pilot.body->mass, 1000);
    EXPECT_FALSE(pilot.body->useGravity);

    GameObject& heavy = Object("heavy", Vec3(0));
    PhysicsBody& own = heavy.AddComponent<PhysicsBody>();
    own.mass = 5;
    own.useGravity = true;
    Pilot& other = heavy.AddComponent<Pilot>();
    // Set to something else, so that the check below shows setup resetting the state.
    other.flightState = FlightState::TurnNose;
    other.SetupFlighter();
    EXPECT_EQ(other.body.get(), &own);
    EXPECT_EQ(heavy.GetComponents<PhysicsBody>().size(), 1u);
    // A body that was there before keeps its own mass and gravity; the defaults are only for one
    // that setup adds.
    EXPECT_EQ(own.mass, 5);
    EXPECT_TRUE(own.useGravity);
    EXPECT_EQ(other.flightState, FlightState::FlightForward);
    EXPECT_EQ(other.rotatingDamp, 0.1f);
}

TEST_F(EnemyAirTest, FireClonesTheShotAtEveryMuzzleAndReportsTheMissingOnes) {
    GameObject& left = Object("left", Vec3(-3, 100, 2), Euler(0, 10, 0));
    GameObject& right = Object("right", Vec3(3, 100, 2), Euler(0, -10, 0));
    GameObject& flash = Object("flash", Vec3(0, 100, 2));
    ParticleEmitter& emitter = flash.AddComponent<ParticleEmitter>();
    // With emission off and both bounds at 4, particles come only from the shots, exactly four for
    // each.
    emitter.emit = false;
    emitter.minEmission = emitter.maxEmission = 4;
    // The empty slot in the middle shows that one missing muzzle is reported and the next still
    // fires.
    pilot.launchers = {left.transform(), nullptr, right.transform()};
    pilot.launchParticle = emitter;
    pilot.bullet = PlainTemplate("enemy_round", "Bullet");

    LogCapture log;
    pilot.Fire();
    EXPECT_EQ(log.Count("No bullet or no launcher"), 1);
    std::vector<GameObject*> rounds = world.FindAllWithTag("Bullet");
    ASSERT_EQ(rounds.size(), 2u);
    EXPECT_EQ(rounds[0]->name(), "enemy_round(Clone)");
    EXPECT_EQ(rounds[0]->transform().position(), left.transform().position());
    EXPECT_NEAR(Angle(rounds[0]->transform().rotation(), left.transform().rotation()), 0, 1e-3f);
    EXPECT_EQ(rounds[1]->transform().position(), right.transform().position());
    // Two working muzzles with four particles each; the empty slot sets off none.
    EXPECT_EQ(emitter.particleCount(), 8);

    log.Clear();
    pilot.bullet = nullptr;
    pilot.Fire();
    // With no bullet, each of the three slots reports, the empty one included, and the count of
    // rounds stays at two.
    EXPECT_EQ(log.Count("No bullet or no launcher"), 3);
    EXPECT_EQ(world.FindAllWithTag("Bullet").size(), 2u);
}

TEST_F(EnemyAirTest, FindTargetTakesTheShipWhenThereIsOne) {
    // Searching without a ship must simply leave the target empty, and a later search must still
    // find one.
    pilot.FindTarget();
    EXPECT_FALSE(pilot.target);
    GameObject& ship = Ship(Vec3(5, 0, 5));
    pilot.FindTarget();
    EXPECT_EQ(pilot.target.get(), &ship.transform());
}

}  // namespace
