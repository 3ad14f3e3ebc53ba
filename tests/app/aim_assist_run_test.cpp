// The aids for one hand in a real level: the aim assist pulls the sight toward the enemy near
// the crosshair (faster when strong, not at all beyond its reach or when off), and auto-fire
// fires while the enemy is under the crosshair and only then.

#include "app/game_runner.h"
#include "game_flow/aim_assist.h"
#include "game_flow/settings.h"
#include "mission/global_setting_info.h"
#include "support/target_markers.h"

#include "../platform/core/temp_dir.h"
#include "in_process_run.h"

#include "platform/core/world.h"
#include "platform/files/prefs.h"
#include "platform/fps/rig_camera.h"
#include "platform/fps/shooter.h"

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include <gtest/gtest.h>

#include <cmath>

using namespace engine;
using game::AimAssistLevel;
using testing_core::TempDir;

namespace {

// Each test gets a freshly started headless run. The tests hold the sight on a live enemy with
// HoldOnFocus, then let the game step and read the camera angles or the shot count.
class AimAssistRun : public ::testing::Test {
protected:
    void SetUp() override {
        game::GlobalSettingInfo::ResetForNewRun();
        app::RunOptions o = testing_app::HeadlessRun(dir.path(), 1);
        o.seconds = 120;
        runner = std::make_unique<app::GameRunner>(o);
        ASSERT_TRUE(runner->Start());
        World& world = runner->world();
        camera = world.FindObjectOfType<RigCamera>();
        markers = world.FindObjectOfType<game::TargetMarkers>();
        assist = world.FindObjectOfType<game::AimAssist>();
        // A fatal failure in SetUp keeps the test body from running, so the tests use these three
        // pointers without checking them.
        ASSERT_TRUE(camera && markers && assist);
    }
    void TearDown() override {
        // The runner ends before the preferences are switched. Prefs is one object for the whole
        // process, so the switch to memory also holds for the tests that follow.
        runner.reset();
        Prefs::Instance().OpenInMemory();
    }

    // Starts from the options in force and changes two of them, so the rest keep their values.
    void Set(AimAssistLevel level, bool autoFire) {
        game::GameOptions o = game::Settings::Of(runner->world()).options();
        o.aimAssist = level;
        o.autoFire = autoFire;
        game::Settings::Of(runner->world()).Change(o);
    }

    // The enemy in focus, known as an enemy, with a lead; the sight is held on it meanwhile.
    const game::TargetMarkers::Target* HoldOnFocus(Vec2 offDegrees, float seconds) {
        // The time is game time, not a number of frames. The focus is looked up again before each
        // step because it can change or lose its lead. Null comes back unless, at the end, there
        // is a focus with a lead that is identified as an enemy.
        const float until = runner->world().clock().time() + seconds;
        while (runner->world().clock().time() < until) {
            if (const auto* t = markers->focus()) {
                if (t->lead) {
                    camera->AimAt(*t->lead);
                    // The offset is added after AimAt in each frame, so a pull from the assist
                    // cannot build up during the hold.
                    camera->Turn(offDegrees.x, offDegrees.y);
                }
            }
            runner->Step();
        }
        const auto* t = markers->focus();
        return t && t->lead && t->identity() == game::Identity::Enemy ? t : nullptr;
    }

    // Without a lead the answer is 180, the largest possible angle, so a check for a small angle
    // fails instead of passing. The clamp keeps a dot product rounded to just over 1 from turning
    // acos into NaN.
    float DegreesOffLead() const {
        const auto* t = markers->focus();
        if (!t || !t->lead) {
            return 180;
        }
        const Vec3 want = glm::normalize(*t->lead - camera->transform().position());
        return glm::degrees(std::acos(
            std::clamp(glm::dot(glm::normalize(camera->aimDirection()), want), -1.0f, 1.0f)));
    }

    int Shots() const {
        int shots = 0;
        for (const Shooter* gun : runner->world().FindObjectsOfType<Shooter>()) {
            // Guns without a RigCamera above them are left out, so shots from others in the level
            // do not count.
            if (gun->object().GetComponentInParent<RigCamera>()) {
                shots += gun->shotsFired();
            }
        }
        return shots;
    }

    TempDir dir;
    std::unique_ptr<app::GameRunner> runner;
    RigCamera* camera = nullptr;
    game::TargetMarkers* markers = nullptr;
    game::AimAssist* assist = nullptr;
};

TEST_F(AimAssistRun, ThePullIsAShareOfTheWayWithinReachAndNothingBeyondOrWhenOff) {
    const Vec3 eye = camera->transform().position();
    const Vec3 aim = glm::normalize(camera->aimDirection());
    // A point 3 degrees to the right of the aim, on the level of the aim.
    const float yaw = std::atan2(aim.x, aim.z) + glm::radians(3.0f);
    const Vec3 right = eye + 500.0f * glm::normalize(Vec3(std::sin(yaw), aim.y, std::cos(yaw)));
    const float dt = 1.0f / 60;
    const Vec2 strong = assist->PullToward(eye, aim, right, dt, AimAssistLevel::Strong);
    const Vec2 light = assist->PullToward(eye, aim, right, dt, AimAssistLevel::Light);
    // The pull for one frame is angle times rate times dt: a rate of 6, for example, would give 3
    // * 6 / 60 = 0.3 degrees.
    EXPECT_NEAR(strong.x, 3.0f * assist->strongPull * dt, 0.02f);
    EXPECT_NEAR(light.x, 3.0f * assist->lightPull * dt, 0.02f);
    EXPECT_GT(strong.x, light.x);
    EXPECT_NEAR(strong.y, 0, 0.05f);
    EXPECT_EQ(assist->PullToward(eye, aim, right, dt, AimAssistLevel::Off), Vec2(0));
    // 5 degrees off: within the strong reach (7), beyond the light one (4).
    const float farYaw = std::atan2(aim.x, aim.z) - glm::radians(5.0f);
    const Vec3 left =
        eye + 500.0f * glm::normalize(Vec3(std::sin(farYaw), aim.y, std::cos(farYaw)));
    EXPECT_LT(assist->PullToward(eye, aim, left, dt, AimAssistLevel::Strong).x, 0);
    EXPECT_EQ(assist->PullToward(eye, aim, left, dt, AimAssistLevel::Light), Vec2(0));
    // AUTO is off with mouse and keys, the input in use here.
    Set(AimAssistLevel::Auto, false);
    EXPECT_EQ(assist->Strength(), AimAssistLevel::Off);
}

TEST_F(AimAssistRun, StrongDrawsTheSightOntoTheEnemyAndOffLeavesItWhereItWas) {
    Set(AimAssistLevel::Strong, false);
    ASSERT_TRUE(HoldOnFocus({2.5f, 0}, 6)) << "no enemy known and in reach";
    // Nothing aims the camera during these 60 frames, so the angle can close through the assist
    // alone. It is measured to the lead as it stands at the end, since the enemy flies on.
    testing_app::StepFrames(*runner, 60);
    EXPECT_LT(DegreesOffLead(), 1.0f);

    Set(AimAssistLevel::Off, false);
    ASSERT_TRUE(HoldOnFocus({2.5f, 0}, 0.2f));
    // The camera's own angles are compared, not the angle to the enemy, which changes as the enemy
    // moves.
    const float yaw = camera->yaw;
    const float pitch = camera->pitch;
    testing_app::StepFrames(*runner, 60);
    EXPECT_FLOAT_EQ(camera->yaw, yaw);
    EXPECT_FLOAT_EQ(camera->pitch, pitch);
}

TEST_F(AimAssistRun, AutoFireFiresWhileTheEnemyIsUnderTheCrosshairAndOnlyThen) {
    Set(AimAssistLevel::Off, true);
    ASSERT_TRUE(HoldOnFocus({6, 0}, 6)) << "no enemy known and in reach";
    // Counted after the first hold, so shots fired while the enemy was being found do not matter.
    const int before = Shots();
    HoldOnFocus({6, 0}, 0.5f);
    EXPECT_EQ(Shots(), before) << "fired with the enemy 6 degrees off";
    HoldOnFocus({0, 0}, 0.5f);
    EXPECT_GT(Shots(), before);

    Set(AimAssistLevel::Off, false);
    // The same aim is held again with auto-fire off, which shows that the shots before came from
    // auto-fire and not from the hold itself.
    const int held = Shots();
    HoldOnFocus({0, 0}, 0.5f);
    EXPECT_EQ(Shots(), held) << "fired with auto-fire off";
}

}  // namespace
