// The options screen in the real scenes: what is set there applies at once and is kept for the
// next run, it opens from the main menu and from the pause panel and goes back to either, and
// damaged settings fall back to their defaults while the saved level stays as it was.

#include "app/game_runner.h"
#include "game_flow/game_options.h"
#include "game_flow/options_screen.h"
#include "mission/global_setting_info.h"

#include "../platform/core/temp_dir.h"
#include "in_process_run.h"

#include "platform/audio/audio_system.h"
#include "platform/base/log.h"
#include "platform/core/scene_loader.h"
#include "platform/core/world.h"
#include "platform/files/prefs.h"
#include "platform/fps/player_event_hub.h"
#include "platform/fps/rig_camera.h"
#include "platform/render/draw_detail.h"
#include "platform/render/presentation.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace engine;
using engine::Action;
using game::GameOptions;
using testing_app::PressButton;
using testing_app::ShownInWorld;
using testing_app::StepFrames;
using testing_core::TempDir;

namespace {

// Each test gets its own folder and plays its runs in this process, so the static setting info and
// the one Prefs instance would carry over from test to test without the resets here. TearDown runs
// before the members are destroyed, so Prefs is moved to memory while dir still exists.
class OptionsRun : public ::testing::Test {
protected:
    void SetUp() override { game::GlobalSettingInfo::ResetForNewRun(); }
    void TearDown() override { Prefs::Instance().OpenInMemory(); }

    // Runs of one test share dir.path(), which is how a later run finds what an earlier one saved.
    // A script is written to the same script.json each time, so a second one takes the place of
    // the first.
    app::RunOptions Options(int scene, const std::string& script = {}) {
        app::RunOptions o = testing_app::HeadlessRun(dir.path(), scene);
        if (!script.empty()) {
            o.inputScript = dir.Write("script.json", script).string();
        }
        return o;
    }

    static RigCamera& Rig(World& world) {
        RigCamera* rig = world.FindObjectOfType<RigCamera>();
        EXPECT_TRUE(rig);
        return *rig;
    }

    TempDir dir;
};

TEST_F(OptionsRun, WhatIsSetOnTheScreenAppliesAtOnceAndIsKeptForTheNextRun) {
    // The saved level stands beside the options in the same file; it is read back at the end to
    // show that saving options does not disturb it.
    dir.Write("prefs.json", R"({ "Keldrane": { "type": "int", "value": 3 } })");
    {
        // The block ends this runner before the next one starts, so the second run can know the
        // settings only from what was saved.
        app::GameRunner menu(Options(0));
        ASSERT_TRUE(menu.Start());
        World& world = menu.world();
        StepFrames(menu, 5);
        PressButton(world, "OptionsButton");
        EXPECT_TRUE(ShownInWorld(world, "Panel"));
        EXPECT_FALSE(ShownInWorld(world, "MainMenu"));

        // A press moves the aim by 20 degrees, from the default of 160, so two presses give the
        // 200 that the next run is checked for.
        PressButton(world, "AimMore", 2);
        PressButton(world, "InvertButton");
        PressButton(world, "GraphicsButton");  // AUTO to LOW
        PressButton(world, "VolumeLess", 3);
        PressButton(world, "FullscreenButton");
        StepFrames(menu, 1);
        // These are read in the same scene the options were changed in, so they show that nothing
        // has to be reloaded for LOW to take hold.
        const DrawDetail& detail = DrawDetail::Of(world);
        EXPECT_FLOAT_EQ(detail.particleShare, 0.35f);
        EXPECT_EQ(detail.seaCells, 16);
        EXPECT_FLOAT_EQ(detail.sceneScale, 0.6f);
        EXPECT_NEAR(AudioSystem::Of(world).effectsVolume(), 0.7f, 1e-5);
        EXPECT_TRUE(IsFullscreen(world));

        PressButton(world, "OptionsBackButton");
        StepFrames(menu, 1);
        EXPECT_FALSE(ShownInWorld(world, "Panel"));
        EXPECT_TRUE(ShownInWorld(world, "MainMenu"));
        menu.Finish();
    }

    // A new run, straight into level 1; F11 turns full screen off again.
    app::GameRunner level(Options(1, R"({ "events": [ { "frame": 20, "key": "F11" } ] })"));
    ASSERT_TRUE(level.Start());
    World& world = level.world();
    // Ten frames stop short of the F11 at frame 20, so the full screen seen below is the one the
    // first run saved. The 15 frames after that pass it.
    StepFrames(level, 10);
    const RigCamera& rig = Rig(world);
    EXPECT_TRUE(rig.invertPitch);
    // 200 degrees a screen width is 120 a screen height on an 800 x 480 screen.
    EXPECT_FLOAT_EQ(rig.dragSensitivity, 120);
    EXPECT_FLOAT_EQ(rig.swipeSensitivity, 120);
    EXPECT_FLOAT_EQ(DrawDetail::Of(world).particleShare, 0.35f);
    EXPECT_TRUE(IsFullscreen(world));
    StepFrames(level, 15);
    EXPECT_FALSE(IsFullscreen(world));
    const Prefs& prefs = Prefs::Instance();
    // The fallback of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(prefs.GetInt(GameOptions::kFullscreenKey, -1), 0);
    // The setting is kept in degrees a screen width, 200, and not as the 120 worked out for this
    // screen, so it still holds on a screen of another shape.
    EXPECT_FLOAT_EQ(prefs.GetFloat(GameOptions::kAimSensitivityKey), 200);
    EXPECT_EQ(prefs.GetString(GameOptions::kGraphicsKey), "low");
    EXPECT_EQ(prefs.GetInt("Keldrane"), 3);
}

// The picture of the button at `path`, or what is missing.
std::string SpriteOf(const World& world, const std::string& path) {
    const GameObject* object = world.Find(path);
    const Button* button = object ? object->GetComponent<Button>() : nullptr;
    // The text for a missing button matches no sprite name, so a comparison fails and prints the
    // path instead of the test reading through a null pointer.
    return button ? button->spriteName : "no button " + path;
}

TEST_F(OptionsRun, TheMainMenusModeButtonsShowTheChosenModeInGoldToo) {
    app::GameRunner menu(Options(0));
    ASSERT_TRUE(menu.Start());
    World& world = menu.world();
    StepFrames(menu, 5);
    // The full path picks out the main menu's own buttons, as the options screen has a TiltButton
    // and a SwipeButton too.
    const auto sprite = [&world](const char* name) {
        return SpriteOf(world, std::string("MenuUI/MainMenu/") + name);
    };
    EXPECT_EQ(sprite("TiltButton"), "button");  // nothing chosen yet: both ways aim
    EXPECT_EQ(sprite("SwipeButton"), "button");
    PressButton(world, "MenuUI/MainMenu/SwipeButton");
    StepFrames(menu, 1);
    EXPECT_EQ(sprite("TiltButton"), "button");
    EXPECT_EQ(sprite("SwipeButton"), "button_gold");
    menu.Finish();
}

TEST_F(OptionsRun, TheChosenControlModeShowsInGoldAndTheOtherPlain) {
    app::GameRunner menu(Options(0));
    ASSERT_TRUE(menu.Start());
    World& world = menu.world();
    StepFrames(menu, 5);
    PressButton(world, "OptionsButton");
    const auto sprite = [&world](const char* name) { return SpriteOf(world, name); };
    PressButton(world, "TiltButton");
    StepFrames(menu, 1);
    EXPECT_EQ(sprite("TiltButton"), "button_gold");
    EXPECT_EQ(sprite("SwipeButton"), "button");
    // Choosing the other mode second shows that the gold moves, and does not just stay on each
    // button once pressed.
    PressButton(world, "SwipeButton");
    StepFrames(menu, 1);
    EXPECT_EQ(sprite("TiltButton"), "button");
    EXPECT_EQ(sprite("SwipeButton"), "button_gold");
    menu.Finish();
}

TEST_F(OptionsRun, FromThePausePanelTheAimChangesAtOnceAndBackLeadsToThePausePanel) {
    app::GameRunner level(Options(1, R"({ "events": [
        { "frame": 10, "key": "Escape" }, { "frame": 30, "key": "Escape" },
        { "frame": 40, "key": "Escape" } ] })"));
    ASSERT_TRUE(level.Start());
    World& world = level.world();
    StepFrames(level, 12);
    ASSERT_TRUE(ShownInWorld(world, "PausePanel"));
    PressButton(world, "OptionsButton");
    EXPECT_TRUE(ShownInWorld(world, "Panel"));
    EXPECT_FALSE(ShownInWorld(world, "PausePanel"));
    PressButton(world, "AimLess");
    // One press down from the default 160 is 140 degrees a screen width, which is 140 * 480 / 800
    // = 84 a screen height.
    EXPECT_FLOAT_EQ(Rig(world).dragSensitivity, 140 * 480.0f / 800.0f);
    world.screen() = {720, 1560};  // a tall phone: the same turn for a drag across its width
    // No option is touched here: the new screen size alone has to change the rig's value, from 84
    // to 140 * 1560 / 720, about 303.3.
    StepFrames(level, 1);
    EXPECT_FLOAT_EQ(Rig(world).dragSensitivity, 140 * 1560.0f / 720.0f);

    // Escape closes the options and nothing else: the game stays paused behind its panel.
    StepFrames(level, 20);
    // The steps so far add up to 12 + 1 + 20 = 33 frames, so the Escape at frame 30 has been
    // played with the options open.
    EXPECT_FALSE(ShownInWorld(world, "Panel"));
    EXPECT_TRUE(ShownInWorld(world, "PausePanel"));
    EXPECT_EQ(world.clock().timeScale(), 0.0f);
}

TEST_F(OptionsRun, DamagedSettingsFallBackToTheirDefaultsSaidOnceAndTheSavedLevelStays) {
    // The values are damaged in different ways: a text where a number belongs, a volume out of
    // range, an on/off setting of 2 or 3, names that are no choice, and a float where full screen
    // is kept as an int. Only the saved level is good.
    dir.Write("prefs.json", R"({
        "Keldrane": { "type": "int", "value": 4 },
        "options.aimSensitivity": { "type": "string", "value": "fast" },
        "options.effectsVolume": { "type": "float", "value": 7.5 },
        "options.invertPitch": { "type": "int", "value": 2 },
        "options.graphics": { "type": "string", "value": "ultra" },
        "options.difficulty": { "type": "string", "value": "nightmare" },
        "options.aimAssist": { "type": "string", "value": "max" },
        "options.autoFire": { "type": "int", "value": 3 },
        "options.markerColours": { "type": "string", "value": "neon" },
        "options.fullscreen": { "type": "float", "value": 1.0 } })");
    // The capture has to stand before the runner is made, or warnings given while it starts would
    // be missed.
    LogCapture log;
    app::GameRunner menu(Options(0));
    ASSERT_TRUE(menu.Start());
    World& world = menu.world();
    StepFrames(menu, 3);
    ASSERT_TRUE(world.scenes().Load(0).ok);  // the screen reads the settings again
    StepFrames(menu, 3);
    ASSERT_TRUE(game::OptionsScreen::instance);
    // Comparing the whole struct covers the aim assist, automatic fire and marker colours as well,
    // which the loop over the warnings leaves out.
    EXPECT_EQ(game::OptionsScreen::instance->options(), GameOptions{});
    for (const char* key : {GameOptions::kAimSensitivityKey, GameOptions::kEffectsVolumeKey,
                            GameOptions::kInvertPitchKey, GameOptions::kGraphicsKey,
                            GameOptions::kFullscreenKey, GameOptions::kDifficultyKey}) {
        const auto said =
            std::count_if(log.lines().begin(), log.lines().end(), [&](const LogLine& l) {
                return l.level == LogLevel::Warning && l.text.find(key) != std::string::npos;
            });
        // The settings were read twice, once for each load of the menu, so a warning given at each
        // reading would count 2 here.
        EXPECT_EQ(said, 1) << key;
    }
    PressButton(world, "OptionsButton");
    PressButton(world, "AimMore");
    // The press counts from the default and not from the damaged text: 160 + 20 = 180, stored as a
    // float under the same key.
    EXPECT_FLOAT_EQ(Prefs::Instance().GetFloat(GameOptions::kAimSensitivityKey), 180);
    EXPECT_EQ(Prefs::Instance().GetInt("Keldrane"), 4);
    // Opening the folder again reads the file, so the two checks after it are on what was written
    // and not on values held in memory.
    Prefs::Instance().Open(dir.path());  // as the next run reads it
    EXPECT_EQ(Prefs::Instance().GetInt("Keldrane"), 4);
    EXPECT_FLOAT_EQ(Prefs::Instance().GetFloat(GameOptions::kAimSensitivityKey), 180);
}

TEST_F(OptionsRun, APressOnASliderSetsItWhereItIsPressed) {
    // The volume slider spans x 380 to 560 at 800 x 480, 284 pixels up from the bottom.
    struct Case {
        float x;
        float volume;
    };
    // The track is 180 pixels wide, so 470 is (470 - 380) / 180 = 0.5. One pixel inside either end
    // would be about 0.006 or 0.994, yet exactly 0 and 1 are expected, so the volume has to snap
    // to a step.
    for (const Case c : {Case{381, 0.0f}, Case{470, 0.5f}, Case{559, 1.0f}}) {
        SCOPED_TRACE(c.x);
        app::GameRunner menu(Options(0, R"({ "events": [ { "frame": 10, "ui": "OptionsButton" },
                    { "frame": 12, "click": [)" +
                                            std::to_string(c.x) + R"(, 284] } ] })"));
        ASSERT_TRUE(menu.Start());
        // Fifteen frames take in both events: the screen opens at frame 10, and the click at frame
        // 12 needs it open to land on the slider.
        StepFrames(menu, 15);
        EXPECT_NEAR(game::OptionsScreen::instance->options().effectsVolume, c.volume, 1e-5);
        menu.Finish();
    }
}

}  // namespace

namespace {

TEST_F(OptionsRun, KeysChosenOnTheScreenPlayAndAreKeptForTheNextRun) {
    {
        // Each binding takes two events: a press on the action's button makes the screen wait, and
        // the next key becomes the binding. Pause is tried twice, first given up with Escape and
        // then set to P.
        app::GameRunner menu(Options(0, R"({ "events": [
            { "frame": 10, "ui": "OptionsButton" }, { "frame": 12, "ui": "KeysButton" },
            { "frame": 14, "ui": "FireKey" }, { "frame": 16, "key": "Space" },
            { "frame": 20, "ui": "PauseKey" }, { "frame": 22, "key": "Escape" },
            { "frame": 24, "ui": "PauseKey" }, { "frame": 26, "key": "P" } ] })"));
        ASSERT_TRUE(menu.Start());
        World& world = menu.world();
        // Frame 23 lies between the Escape at 22 and the second press on PauseKey at 24, so the
        // state after giving up can be seen.
        StepFrames(menu, 23);
        // Escape while a key is awaited leaves the key as it was and the screen open.
        EXPECT_TRUE(ShownInWorld(world, "KeysPanel"));
        EXPECT_EQ(world.keyBindings().KeyOf(Action::Pause), Key::K);
        StepFrames(menu, 10);
        EXPECT_EQ(world.keyBindings().KeyOf(Action::Fire), Key::Space);
        EXPECT_EQ(world.keyBindings().KeyOf(Action::Pause), Key::P);
        EXPECT_EQ(world.Find("FireKey")->GetComponent<Button>()->text, "Space");
        menu.Finish();
    }
    // Each action has its own setting, which holds the key by name.
    EXPECT_EQ(Prefs::Instance().GetString(GameOptions::KeyBindingKey(Action::Fire)), "Space");

    app::GameRunner level(Options(1, R"({ "events": [
        { "frame": 10, "down": "Space" }, { "frame": 40, "up": "Space" },
        { "frame": 50, "down": "LeftControl" }, { "frame": 80, "up": "LeftControl" },
        { "frame": 90, "key": "P" } ] })"));
    ASSERT_TRUE(level.Start());
    World& world = level.world();
    const PlayerEventHub* hub = world.FindWithTag("Player")->GetComponent<PlayerEventHub>();
    StepFrames(level, 5);
    // Frame 5 comes before any scripted key, so this is the count before a shot. The later reads,
    // at frames 45 and 85, each follow the release of one held key.
    const int full = hub->CurrentWeaponAmmoCount.Get();
    StepFrames(level, 40);
    const int afterSpace = hub->CurrentWeaponAmmoCount.Get();
    EXPECT_LT(afterSpace, full);
    // LeftControl is held from frame 50 to 80, as long as Space was, so an unchanged count means
    // that the new binding replaced the old key and was not added to it.
    StepFrames(level, 40);
    EXPECT_EQ(hub->CurrentWeaponAmmoCount.Get(), afterSpace) << "Ctrl no longer fires";
    // This brings the run to frame 90, where P is pressed; the panel shows that the pause key was
    // kept as well.
    StepFrames(level, 5);
    EXPECT_TRUE(ShownInWorld(world, "PausePanel"));
}

TEST_F(OptionsRun, RebindingATakenKeySwapsTheTwoActionsAndSaysSo) {
    app::GameRunner menu(Options(0, R"({ "events": [
        { "frame": 10, "ui": "OptionsButton" }, { "frame": 12, "ui": "KeysButton" },
        { "frame": 14, "ui": "Gun1Key" }, { "frame": 16, "key": "Alpha2" } ] })"));
    ASSERT_TRUE(menu.Start());
    World& world = menu.world();
    StepFrames(menu, 20);
    // GUN 1 starts on Alpha1 and GUN 2 on Alpha2. Giving Alpha2 to GUN 1 hands the freed Alpha1 to
    // GUN 2, so no key serves two actions.
    EXPECT_EQ(world.keyBindings().KeyOf(Action::Gun1), Key::Alpha2);
    EXPECT_EQ(world.keyBindings().KeyOf(Action::Gun2), Key::Alpha1) << "never left without";
    // The button shows the short "1", while the setting checked at the end keeps the key's full
    // name, Alpha1.
    EXPECT_EQ(world.Find("Gun2Key")->GetComponent<Button>()->text, "1");
    EXPECT_EQ(world.Find("KeysLine")->GetComponent<Label>()->text,
              "2 moved to GUN 1; GUN 2 now has 1.");
    menu.Finish();
    EXPECT_EQ(Prefs::Instance().GetString(GameOptions::KeyBindingKey(Action::Gun2)), "Alpha1");
}

}  // namespace
