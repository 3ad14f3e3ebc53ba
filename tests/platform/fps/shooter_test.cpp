/*
 * Fires one shooter, mounted on a turret at (1, 2, 3), through simulated frames and checks when it
 * fires, what a shot costs and where the rounds go. The fixture builds the world and the gun, and
 * a test then changes the shooter's public fields before it fires. Timing and ammunition tests
 * mostly go through a helper that steps a frame and then tries to fire, while the others call
 * TryFire themselves. Results are read back from the shooter's counters and from the objects left
 * in the world.
 */
#include "rig_fixture.h"

#include "platform/fps/time_utility.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/physics_body.h"
#include "platform/physics/sphere_collider.h"

#include <gtest/gtest.h>

#include <vector>

using namespace engine;

namespace {

constexpr float kDt = 1.0f / 60.0f;

class Shooting : public ::testing::Test {
protected:
    // The quarter turn about y makes the gun's forward direction +x, which the position checks
    // below rely on. Zero spread keeps the aim exact unless a test sets its own.
    Shooting() {
        GameObject& gun = world.CreateObject("Turret");
        gun.transform().SetPositionAndRotation({1, 2, 3}, Euler(0, 90, 0));
        shooter = &gun.AddComponent<Shooter>();
        shooter->roundTemplate = testing_fps::PlainTemplate("bullet_player");
        shooter->spread = 0;
    }

    // Frames in which a fire attempt is made every frame; returns the game times of the shots.
    std::vector<float> AttemptEveryFrame(int frames) {
        std::vector<float> shots;
        for (int i = 0; i < frames; ++i) {
            // The clock moves before the attempt, so the recorded time is that of the frame in
            // which the shot was made.
            world.StepFrame(kDt);
            if (shooter->TryFire()) {
                shots.push_back(world.clock().time());
            }
        }
        return shots;
    }

    int Rounds() { return world.CountWithTag("Untagged") - 1; }

    World world;
    Shooter* shooter = nullptr;
};

TEST_F(Shooting, FiresAtItsIntervalOnTheGameClock) {
    for (float interval : {0.1f, 0.25f, 0.5f}) {
        SCOPED_TRACE(interval);
        shooter->fireInterval = interval;
        const std::vector<float> shots = AttemptEveryFrame(120);
        // With fewer than two shots the loop below would compare nothing and pass.
        ASSERT_GE(shots.size(), 2u);
        for (std::size_t i = 1; i < shots.size(); ++i) {
            const float gap = shots[i] - shots[i - 1];
            EXPECT_GE(gap, interval - 1e-4f);
            // Shots can happen only on frames, so a gap may overrun the interval by less than one
            // frame. The lower bound just absorbs rounding in the float clock.
            EXPECT_LT(gap, interval + kDt);
        }
    }
}

TEST_F(Shooting, DoesNotFireWhileTheTimeScaleIsZero) {
    shooter->fireInterval = 0.1f;
    AttemptEveryFrame(30);
    const int before = shooter->shotsFired();
    TimeUtility::SetTimeScale(world, 0);
    // At normal speed these 60 frames would last a second, ten times the interval.
    EXPECT_TRUE(AttemptEveryFrame(60).empty());
    EXPECT_EQ(shooter->shotsFired(), before);
    TimeUtility::SetTimeScale(world, 1);
    // Ten frames are about 0.167 s, longer than the whole 0.1 s interval, so a shot falls due
    // however much of the wait was left at the pause.
    EXPECT_FALSE(AttemptEveryFrame(10).empty());
}

TEST_F(Shooting, EachShotUsesOneRoundAndAnEmptyGunFiresNothing) {
    shooter->ammo = 3;
    // Without a wait between shots, ammunition is the only limit: ten attempts give three shots.
    shooter->fireInterval = 0;
    EXPECT_EQ(AttemptEveryFrame(10).size(), 3u);
    EXPECT_EQ(shooter->ammo, 0);
    // Pending removals are served before counting, so the count of four also shows that the rounds
    // outlive these frames.
    world.ServeRemovals();
    EXPECT_EQ(world.FindAllWithTag("Untagged").size(), 4u);  // the turret and three rounds
}

TEST_F(Shooting, UnlimitedAmmunitionIsNeverUsedUp) {
    // Starting from zero shows that the flag gets past the empty check and that the count does not
    // go negative.
    shooter->ammo = 0;
    shooter->infiniteAmmo = true;
    shooter->fireInterval = 0;
    EXPECT_EQ(AttemptEveryFrame(5).size(), 5u);
    EXPECT_EQ(shooter->ammo, 0);
}

TEST_F(Shooting, NoRoundTemplateOrADisabledShooterFiresNothing) {
    shooter->SetEnabled(false);
    EXPECT_FALSE(shooter->TryFire());
    // Enabled again, so that the missing template alone explains the second refusal.
    shooter->SetEnabled(true);
    shooter->roundTemplate = nullptr;
    EXPECT_FALSE(shooter->TryFire());
    // The count is still the shooter's initial 100: a refused attempt costs no round.
    EXPECT_EQ(shooter->ammo, 100);
}

TEST_F(Shooting, RoundsLeaveTheMuzzleFacingItsAimWithinTheSpread) {
    GameObject& muzzle = world.CreateObject("Muzzle");
    muzzle.transform().SetParent(&shooter->transform(), false);
    // Two units along the turret's forward axis, which points to +x, put the muzzle at (3, 2, 3)
    // in the world.
    muzzle.transform().SetLocalPosition({0, 0, 2});
    shooter->muzzle = &muzzle.transform();
    shooter->fireInterval = 0;
    shooter->spread = 2;

    std::vector<Vec3> directions;
    for (int i = 0; i < 20; ++i) {
        world.StepFrame(kDt);
        ASSERT_TRUE(shooter->TryFire());
    }
    for (GameObject* o : world.objects()) {
        if (o->name() != "bullet_player(Clone)") {
            continue;
        }
        const Transform& t = o->transform();
        // The template has nothing that moves a round, so even those fired many frames ago still
        // lie at the muzzle.
        EXPECT_NEAR(glm::distance(t.position(), Vec3(3, 2, 3)), 0, 1e-4f);
        // The factor is just above the square root of two: 2 degrees off on each of two
        // perpendicular axes combine to about 2.83 degrees.
        EXPECT_LE(Angle(t.forward(), muzzle.transform().forward()), 2 * 1.4143f);
        directions.push_back(t.forward());
    }
    ASSERT_EQ(directions.size(), 20u);
    // Two rounds that differ show that the deviation is not the same for each shot.
    EXPECT_GT(Angle(directions[0], directions[1]), 0);
}

TEST_F(Shooting, TheMuzzleFlashIsShownAtTheMuzzleForItsLifetime) {
    shooter->muzzleFlash = testing_fps::PlainTemplate("flash");
    shooter->flashLifetime = 0.05f;
    ASSERT_TRUE(shooter->TryFire());
    // The path finds the flash only as a child of the turret, which serves as the muzzle when none
    // is set.
    GameObject* flash = world.Find("Turret/flash(Clone)");
    ASSERT_NE(flash, nullptr);
    // The handle turns false when the object is gone, where the raw pointer would dangle. Five
    // frames are about 0.083 s, enough for the 0.05 s lifetime.
    Ref<GameObject> kept(flash);
    for (int i = 0; i < 5 && kept; ++i) {
        world.StepFrame(kDt);
    }
    EXPECT_FALSE(kept);
}

TEST_F(Shooting, ARoundPassesThroughItsOwnSideButNotThroughOthers) {
    auto round = std::make_shared<Blueprint>("round");
    GameObject& prototype = round->AddObject("round");
    prototype.AddComponent<PhysicsBody>().useGravity = false;
    prototype.AddComponent<SphereCollider>().radius = 0.05f;
    shooter->roundTemplate = round;
    shooter->muzzleSpeed = 60;
    // The turret's own hull encloses the muzzle; a wall stands 10 units ahead (+x).
    shooter->object().AddComponent<SphereCollider>().radius = 3;
    GameObject& wall = world.CreateObject("Wall");
    wall.transform().SetPosition({11, 2, 3});
    wall.AddComponent<BoxCollider>().size = {1, 20, 20};

    ASSERT_TRUE(shooter->TryFire());
    GameObject* flying = world.Find("round(Clone)");
    ASSERT_NE(flying, nullptr);
    auto* body = flying->GetComponent<PhysicsBody>();
    // At 60 units a second the round covers one unit a frame, so after six it is near x = 7:
    // outside the hull, which ends at x = 4, and short of the wall.
    for (int i = 0; i < 6; ++i) {
        world.StepFrame(kDt);
    }
    EXPECT_NEAR(body->velocity().x, 60, 1e-3f);
    for (int i = 0; i < 30; ++i) {
        world.StepFrame(kDt);
    }
    // The wall's near face is at 11 - 0.5 = 10.5, and the bound leaves a little room for contact.
    // Unhindered, the round would be near x = 37 by now.
    EXPECT_LT(flying->transform().position().x, 10.6f);
    EXPECT_LT(body->velocity().x, 59);
}

}  // namespace
