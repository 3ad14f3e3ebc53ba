/*
 * Compares the aim solver's predictions with rounds that are really fired and flown in a stepped
 * world. RoundFlightOf reads from a gun how its rounds fly, LeadPoint turns that into a point to
 * aim at, and RoundReach tells how far a round has come after a given time. The first tests fire
 * at moving targets and follow a round in flight; the later ones ask the solver alone about
 * lifetime, range and special cases. Solver and world must use the same frame time, because the
 * prediction is made for a flight in steps of kDt.
 */
#include "support/lead_solver.h"
#include "steady_flight.h"

#include "combat/damage_handler.h"
#include "combat/hitscan_bullet.h"
#include "combat/raycast_bullet.h"

#include "platform/core/blueprint.h"
#include "platform/core/world.h"
#include "platform/fps/shooter.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/physics_body.h"
#include "platform/physics/sphere_collider.h"

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include <memory>

using namespace engine;
using namespace game;
using testing_support::SteadyFlight;

namespace {

constexpr float kDt = 1.0f / 60.0f;

// The player's round as the game's templates make it: a small sphere without gravity that
// pushes itself along with a HitscanBullet.
Template ThrustingRound(bool projectile = false) {
    // Builds the prototype that a gun copies for each shot. With projectile set the round does not
    // push itself, which the reach test checks through the flight's thrusts flag.
    auto round = std::make_shared<Blueprint>("round");
    GameObject& prototype = round->AddObject("round");
    prototype.SetLayer(8);
    auto& body = prototype.AddComponent<PhysicsBody>();
    body.mass = 0.02f;
    body.useGravity = false;
    prototype.AddComponent<SphereCollider>().radius = 0.05f;
    prototype.AddComponent<HitscanBullet>().Projectile = projectile;
    return round;
}

// A gun at the origin and a 6-unit target with health, flying steadily.
struct Range {
    World world;
    Shooter& gun = world.CreateObject("Gun").AddComponent<Shooter>();
    GameObject& target = world.CreateObject("Target");
    DamageHandler& health = target.AddComponent<DamageHandler>();

    // Sets up a shot that can be repeated: no spread, and a kinematic target that is moved by its
    // SteadyFlight and not pushed by forces. One frame is stepped at the end, so tests read the
    // target's position back and do not rely on `at`.
    Range(Vec3 at, Vec3 velocity) {
        gun.roundTemplate = ThrustingRound();
        gun.muzzleSpeed = 400;
        gun.spread = 0;
        gun.roundLifetime = 7.5f;
        target.transform().SetPosition(at);
        auto& body = target.AddComponent<PhysicsBody>();
        body.isKinematic = true;
        target.AddComponent<BoxCollider>().size = {6, 6, 6};
        target.AddComponent<SteadyFlight>().velocity = velocity;
        // FireAt recognises a hit by health below MaxHealth, so the two must start out equal.
        health.MaxHealth = 100;
        health.m_CurrentHealth = 100;
        world.StepFrame(kDt);
    }

    // Fires one round at `aim` and flies it for up to three seconds; true when it hit.
    bool FireAt(Vec3 aim) {
        // Turns the gun towards the aim point, which must differ from the gun's own position for a
        // direction to exist.
        gun.transform().SetRotation(LookRotation(aim - gun.transform().position()));
        if (!gun.TryFire()) {
            return false;
        }
        // 180 frames of 1/60 s are the three seconds; the loop ends early at the first damage.
        for (int frame = 0; frame < 180 && health.m_CurrentHealth == health.MaxHealth; ++frame) {
            world.StepFrame(kDt);
        }
        return health.m_CurrentHealth < health.MaxHealth;
    }
};

TEST(LeadSolver, RoundsAimedAtTheLeadPointMeetTargetsTheyMissWhenAimedStraight) {
    struct Case {
        const char* name;
        Vec3 at, velocity;
    };
    // The targets move far more than their own size during the flight. At 70 units a second, half
    // a second already carries the first one 35 units, while its box reaches 3 units from the
    // centre.
    for (const Case c : {Case{"crossing near", {0, 30, 300}, {70, 0, 0}},
                         Case{"crossing at fighting range", {-100, 60, 700}, {80, 0, 0}},
                         Case{"climbing far off", {0, 120, 950}, {30, 40, 0}},
                         Case{"closing head-on at an angle", {300, 80, 600}, {-60, -10, -60}},
                         Case{"receding behind", {100, 40, -500}, {-50, 0, -60}}}) {
        SCOPED_TRACE(c.name);
        Range straight(c.at, c.velocity);
        EXPECT_FALSE(straight.FireAt(straight.target.transform().position()));

        // A second range gives the led shot an undamaged target at the same starting place.
        Range led(c.at, c.velocity);
        const std::optional<RoundFlight> flight = RoundFlightOf(led.gun);
        ASSERT_TRUE(flight);
        const auto aim = LeadPoint(*flight, led.gun.transform().position(),
                                   led.target.transform().position(), c.velocity, kDt);
        ASSERT_TRUE(aim);
        EXPECT_TRUE(led.FireAt(*aim));
    }
}

TEST(LeadSolver, ReachFollowsARealRoundInFlight) {
    for (const bool projectile : {false, true}) {
        SCOPED_TRACE(projectile ? "projectile" : "thrusting");
        World world;
        auto& gun = world.CreateObject("Gun").AddComponent<Shooter>();
        gun.roundTemplate = ThrustingRound(projectile);
        gun.muzzleSpeed = 400;
        gun.spread = 0;
        world.StepFrame(kDt);
        // Fired before the next step, so frame 1 of the loop is also the first frame of the
        // round's flight and the two clocks agree.
        ASSERT_TRUE(gun.TryFire());
        const Ref<GameObject> round(world.Find("round(Clone)"));
        const std::optional<RoundFlight> flight = RoundFlightOf(gun);
        ASSERT_TRUE(flight);
        EXPECT_EQ(flight->thrusts, !projectile);
        for (int frame = 1; frame <= 150; ++frame) {
            world.StepFrame(kDt);
            if (frame % 30 == 0) {
                // The gun stands unturned at the origin and shoots along +z, so z is the distance
                // flown.
                const float flown = round->transform().position().z;
                // Compared every 30 frames, from 0.5 s to 2.5 s. The tolerance grows with the
                // distance: 22 units at 1000 flown.
                EXPECT_NEAR(RoundReach(*flight, static_cast<float>(frame) * kDt, kDt), flown,
                            0.02f * flown + 2)
                    << "after frame " << frame;
            }
        }
    }
}

TEST(LeadSolver, NoAimPointBeyondWhatARoundReachesInItsLife) {
    World world;
    auto& gun = world.CreateObject("Gun").AddComponent<Shooter>();
    gun.muzzleSpeed = 400;
    EXPECT_FALSE(RoundFlightOf(gun)) << "a gun without rounds";

    gun.roundTemplate = ThrustingRound(true);
    // Two seconds at 400 units a second give a reach of about 800, which the distances of 790 and
    // 810 below enclose.
    gun.roundLifetime = 2;
    const RoundFlight slow = *RoundFlightOf(gun);
    EXPECT_FLOAT_EQ(slow.lifetime, 2) << "the gun removes its rounds before they remove themselves";
    EXPECT_TRUE(LeadPoint(slow, Vec3(0), {0, 0, 790}, Vec3(0), kDt));
    EXPECT_FALSE(LeadPoint(slow, Vec3(0), {0, 0, 810}, Vec3(0), kDt));
    // The target is well within reach at first, but at 450 against 400 the gap widens and the
    // round does not catch up.
    EXPECT_FALSE(LeadPoint(slow, Vec3(0), {0, 0, 100}, {0, 0, 450}, kDt))
        << "a target running away faster than the round";

    // Beyond the farthest a round gets (about 800) yet closing: met while the round lives
    // (1500 closing at 400 meets it after 1.9 s), or not (2000 would take 2.5 s).
    EXPECT_TRUE(LeadPoint(slow, Vec3(0), {0, 0, 1500}, {0, 0, -400}, kDt));
    EXPECT_FALSE(LeadPoint(slow, Vec3(0), {0, 0, 2000}, {0, 0, -400}, kDt));
    // Moving sideways, it is nearest at the start, and 1500 is already beyond the reach of 800.
    EXPECT_FALSE(LeadPoint(slow, Vec3(0), {0, 0, 1500}, {400, 0, 0}, kDt)) << "passing by";

    const auto still = LeadPoint(slow, Vec3(0), {10, 20, 300}, Vec3(0), kDt);
    ASSERT_TRUE(still);
    EXPECT_LT(glm::length(*still - Vec3(10, 20, 300)), 1e-3f) << "a target standing still";
    // With a frame time of 0 the flight cannot be worked out in steps, yet an answer is still
    // expected.
    EXPECT_TRUE(LeadPoint(slow, Vec3(0), {0, 0, 100}, Vec3(0), 0)) << "a paused frame";
}

TEST(LeadSolver, InstantRoundsAimStraightAtTargetsWithinTheirRange) {
    World world;
    auto& gun = world.CreateObject("Gun").AddComponent<Shooter>();
    auto round = std::make_shared<Blueprint>("ray");
    // A ray that reaches 250 units and has no flight time to allow for.
    round->AddObject("ray").AddComponent<RaycastBullet>().Range = 250;
    gun.roundTemplate = round;
    const RoundFlight flight = *RoundFlightOf(gun);
    ASSERT_TRUE(flight.instant);
    const Vec3 target{0, 50, 200};
    const auto aim = LeadPoint(flight, Vec3(0), target, {90, 0, 0}, kDt);
    ASSERT_TRUE(aim);
    // The target is about 206 units away, within the range. Its 90 units a second must not shift
    // the aim at all, hence the exact comparison.
    EXPECT_EQ(*aim, target);
    EXPECT_FALSE(LeadPoint(flight, Vec3(0), {0, 0, 260}, Vec3(0), kDt));
}

}  // namespace
