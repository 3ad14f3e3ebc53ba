// The gamepad alone, through the real scenes: A through the menu, the level select and the
// briefing into level 1; then a stick aims, the right trigger fires, a shoulder button
// switches guns, Start pauses, the D-pad moves the focus on the pause panel, and Start resumes.
// Unplugging the pad while the trigger is held stops the fire.

#include "app/game_runner.h"
#include "mission/global_setting_info.h"

#include "../platform/core/temp_dir.h"
#include "in_process_run.h"

#include "platform/core/scene_loader.h"
#include "platform/core/world.h"
#include "platform/files/prefs.h"
#include "platform/fps/inventory.h"
#include "platform/fps/player_event_hub.h"
#include "platform/fps/rig_camera.h"
#include "platform/fps/weapon.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/pad_navigator.h"

#include <gtest/gtest.h>

using namespace engine;
using testing_app::ShownInWorld;
using testing_core::TempDir;

namespace {

class GamepadRun : public ::testing::Test {
protected:
    void SetUp() override { game::GlobalSettingInfo::ResetForNewRun(); }
    void TearDown() override { Prefs::Instance().OpenInMemory(); }

    // Steps until `realtime` seconds of the run have gone.
    static void RunTo(app::GameRunner& runner, float realtime) {
        while (runner.world().clock().realtime() < realtime - 1e-4f) {
            runner.Step();
        }
    }

    TempDir dir;
};

TEST_F(GamepadRun, ThePadAloneLeadsIntoALevelAndPlaysIt) {
    app::RunOptions o = testing_app::HeadlessRun(dir.path(), 0);
    o.inputScript = std::string(GUNNER_TEST_DATA) + "/pad_session.json";
    app::GameRunner runner(o);
    ASSERT_TRUE(runner.Start());
    World& world = runner.world();

    RunTo(runner, 5.5f);
    EXPECT_TRUE(ShownInWorld(world, "LevelSelect"));
    RunTo(runner, 10.5f);
    EXPECT_TRUE(ShownInWorld(world, "Briefing"));
    RunTo(runner, 12.9f);
    ASSERT_EQ(world.scenes().currentIndex(), 1);
    const RigCamera* rig = world.FindObjectOfType<RigCamera>();
    const Inventory* guns = world.FindObjectOfType<Inventory>();
    const PlayerEventHub* hub = world.FindWithTag("Player")->GetComponent<PlayerEventHub>();
    ASSERT_TRUE(rig && guns && hub);
    const float yaw = rig->yaw;
    const std::string firstGun = guns->wielded()->object().name();

    // Half a second of the right stick held over turns half the aim speed's degrees; the left
    // stick resting inside its dead zone turns nothing.
    RunTo(runner, 13.55f);
    EXPECT_NEAR(rig->yaw - yaw, 0.5f * rig->padSpeed, 1.0f);
    EXPECT_EQ(rig->pitch, 0.0f);
    EXPECT_NE(world.Find("Tip")->GetComponent<Label>()->text.find("right trigger"),
              std::string::npos);

    const int ammo = hub->CurrentWeaponAmmoCount.Get();
    RunTo(runner, 14.5f);  // the last tick before the unplugging
    const int afterFire = hub->CurrentWeaponAmmoCount.Get();
    EXPECT_LT(afterFire, ammo);
    RunTo(runner, 15.2f);  // the pad was unplugged with the trigger held
    EXPECT_EQ(hub->CurrentWeaponAmmoCount.Get(), afterFire);

    RunTo(runner, 15.8f);
    EXPECT_NE(guns->wielded()->object().name(), firstGun);

    RunTo(runner, 16.5f);
    EXPECT_TRUE(ShownInWorld(world, "PausePanel"));
    EXPECT_EQ(world.clock().timeScale(), 0.0f);
    const PadNavigator* navigator = world.FindObjectOfType<PadNavigator>();
    ASSERT_TRUE(navigator && navigator->focus());
    EXPECT_EQ(navigator->focus()->object().name(), "ResumeButton");
    RunTo(runner, 17.5f);
    EXPECT_EQ(navigator->focus()->object().name(), "RestartButton");

    RunTo(runner, 18.5f);
    EXPECT_FALSE(ShownInWorld(world, "PausePanel"));
    EXPECT_EQ(world.clock().timeScale(), 1.0f);
}

}  // namespace
