/*
 * Checks that hits and kills on enemy aircraft reach the world's notice list with the right place,
 * time and points, and that old entries and totals go when they should. The first tests fire real
 * rounds or deal damage and let frames run, so notices arrive through the combat code. The last
 * two call the list directly with chosen times. Where a test goes through several cases, it
 * compares a notice's time with the start of the case, so an entry from an earlier case cannot
 * pass for a new one.
 */
#include "combat/hit_notices.h"

#include "combat/damage_handler.h"
#include "combat/hitscan_bullet.h"
#include "combat/raycast_bullet.h"
#include "combat_fixture.h"

#include "platform/core/scene_loader.h"

#include <glm/geometric.hpp>

#include <filesystem>
#include <fstream>

using namespace engine;
using namespace testing_combat;
using game::DamageHandler;
using game::HitNotices;
using game::HitscanBullet;
using game::RaycastBullet;

namespace {

class HitNoticesTest : public CombatTest {
protected:
    // A player's round flying from the origin along +z at 300 units a second.
    void FireAlongZ() {
        GameObject& round = world.CreateObject("round");
        round.SetLayer(8);
        auto& body = round.AddComponent<PhysicsBody>();
        // Without gravity the round stays on the axis, where the targets stand.
        body.useGravity = false;
        body.SetVelocity({0, 0, 300});
        round.AddComponent<SphereCollider>().radius = 0.05f;
        round.AddComponent<HitscanBullet>().Projectile = true;
    }
    // Looked up on every call, so no test holds a reference across a world clear or a scene load.
    HitNotices& notices() { return HitNotices::Of(world); }
};

TEST_F(HitNoticesTest, ARoundStrikingAnEnemyAircraftIsNotedWhereItStruckOthersAreNot) {
    struct Case {
        const char* tag;
        bool noted;
    };
    for (const Case c : {Case{"Enemy", true}, Case{"Water", false}, Case{"Scene", false}}) {
        SCOPED_TRACE(c.tag);
        world.Clear();
        GameObject& target = Box("Target", {0, 0, 30}, {10, 10, 1});
        target.SetTag(c.tag);
        const float before = world.clock().time();
        FireAlongZ();
        // The near face is 29.5 units away, about 0.1 s at this speed, so half a second leaves
        // ample time for the strike.
        Run(30);
        const bool noted = !notices().hits().empty() && notices().hits().back().time >= before;
        EXPECT_EQ(noted, c.noted);
        if (noted) {
            // The box is 1 deep around 30, so its near face is at 29.5. The round covers 5 units a
            // frame, hence the wide tolerance.
            EXPECT_NEAR(notices().hits().back().point.z, 29.5f, 0.6f);
        }
    }
}

TEST_F(HitNoticesTest, AnInstantRoundHittingAnAircraftIsNotedToo) {
    GameObject& aircraft = Box("Aircraft", {0, 0, 40}, {10, 10, 1});
    aircraft.SetTag("Enemy");
    Run(1);
    GameObject& round = world.CreateObject("ray");
    // The object is not turned, so the ray goes along +z, and 100 units reach well past the near
    // face at 39.5.
    round.AddComponent<RaycastBullet>().Range = 100;
    Run(1);
    ASSERT_EQ(notices().hits().size(), 1u);
    EXPECT_NEAR(notices().hits()[0].point.z, 39.5f, 0.1f);
}

TEST_F(HitNoticesTest, AKillIsNotedWithThePointsItEarnedQuickOrNot) {
    struct Case {
        float aliveFor;
        float points;
        bool quick;
    };
    // The two lifetimes lie on either side of the limit for a quick kill, which doubles the points
    // from 100 to 200.
    for (const Case c : {Case{10, 200, true}, Case{61, 100, false}}) {
        SCOPED_TRACE(c.aliveFor);
        GameObject& aircraft = world.CreateObject("Aircraft");
        aircraft.SetTag("Enemy");
        aircraft.transform().SetPosition({5, 60, 300});
        DamageHandler& health = Health(aircraft, 2);
        RunSeconds(c.aliveFor);
        const float at = world.clock().time();
        const auto killedSince = [&] {
            return !notices().kills().empty() && notices().kills().back().time >= at;
        };
        // The first point of damage leaves one of two, the second leaves none.
        health.Damage(1);
        Run(2);
        EXPECT_FALSE(killedSince()) << "a hit that does not kill";
        health.Damage(1);
        Run(2);
        ASSERT_TRUE(killedSince());
        const game::KillNotice& kill = notices().kills().back();
        EXPECT_FLOAT_EQ(kill.points, c.points);
        EXPECT_EQ(kill.quick, c.quick);
        EXPECT_EQ(kill.position, Vec3(5, 60, 300));
    }
}

TEST_F(HitNoticesTest, OldNoticesGoAsNewOnesComeIn) {
    notices().NoteHit(1, Vec3(0));
    notices().NoteKill(1, Vec3(0), 100, false);
    notices().NoteHit(1 + HitNotices::kKeptFor * 0.5f, Vec3(1));
    EXPECT_EQ(notices().hits().size(), 2u);
    // With K for the time kept, the hit at 1 is now K + 1 old and is dropped. The one in the
    // middle is K / 2 + 1 old, so it stays as long as K is more than 2.
    notices().NoteHit(2 + HitNotices::kKeptFor, Vec3(2));
    notices().NoteKill(2 + HitNotices::kKeptFor, Vec3(2), 200, true);
    ASSERT_EQ(notices().hits().size(), 2u);
    EXPECT_EQ(notices().hits().front().point, Vec3(1));
    ASSERT_EQ(notices().kills().size(), 1u);
    EXPECT_FLOAT_EQ(notices().lastHitTime(), 2 + HitNotices::kKeptFor);
}

TEST_F(HitNoticesTest, ASceneLoadStartsTheNoticesAndTotalsAfresh) {
    notices().NoteHit(1, Vec3(0));
    notices().NoteKill(1, Vec3(0), 100, false);
    // Without totals above zero here, the zeros after the load would prove nothing.
    ASSERT_EQ(notices().roundsOnAircraft(), 1);
    ASSERT_EQ(notices().aircraftDowned(), 1);

    const auto scene = std::filesystem::temp_directory_path() / "hit_notices_next_scene.json";
    // The temporary stream is destroyed at the end of this statement, which closes the file and
    // writes it out before the load reads it.
    std::ofstream(scene) << R"({"objects": [{"name": "Sea"}]})";
    ASSERT_TRUE(world.scenes().LoadFile(scene).ok);
    std::filesystem::remove(scene);

    EXPECT_EQ(notices().roundsOnAircraft(), 0);
    EXPECT_EQ(notices().aircraftDowned(), 0);
    EXPECT_TRUE(notices().hits().empty());
    EXPECT_TRUE(notices().kills().empty());
    notices().NoteHit(2, Vec3(1));
    EXPECT_EQ(notices().roundsOnAircraft(), 1) << "the new scene counts its own hits";
}

}  // namespace
