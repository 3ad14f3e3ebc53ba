// The game's flow through the real scenes, driven by an input script like a player would, with
// state dumps taken along the way.

#include "app/game_runner.h"
#include "game_flow/briefing_texts.h"
#include "game_flow/enemy_spawner.h"
#include "game_flow/game_manager.h"
#include "game_flow/on_game_manager.h"
#include "mission/global_setting_info.h"

#include "../platform/core/temp_dir.h"

#include "platform/core/scene_loader.h"
#include "platform/core/state_dump.h"
#include "platform/core/world.h"
#include "platform/files/prefs.h"
#include "platform/fps/player_event_hub.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"

#include <gtest/gtest.h>

using namespace engine;
using nlohmann::json;
using testing_core::TempDir;

namespace {

// One object of a dump by its path.
const json* Object(const json& dump, const std::string& path) {
    // The result points into the dump, so it must not be used after that dump is reassigned, which
    // the tests do often. A path that isn't there gives null.
    for (const json& o : dump["objects"]) {
        if (o["path"] == path) {
            return &o;
        }
    }
    return nullptr;
}

// A missing object counts as not shown, so a false result doesn't tell a hidden panel from one
// that was never in the scene.
bool Shown(const json& dump, const std::string& path) {
    const json* o = Object(dump, path);
    return o && (*o)["activeInHierarchy"].get<bool>();
}

// A missing object or label comes back as a marker text, so a failed comparison prints what was
// absent instead of crashing.
std::string LabelText(const json& dump, const std::string& path) {
    const json* o = Object(dump, path);
    if (!o) {
        return "<missing " + path + ">";
    }
    for (const json& c : (*o)["components"]) {
        if (c["type"] == "Label") {
            return c["fields"]["text"];
        }
    }
    return "<no label on " + path + ">";
}

void Click(World& world, const std::string& path) {
    // A failed ASSERT in here leaves only this helper; the calling test records the failure and
    // carries on.
    GameObject* button = world.Find(path);
    ASSERT_NE(button, nullptr) << path;
    button->GetComponent<Button>()->Click();
}

// The level select's buttons, level 1 first.
constexpr void (game::ManagerBase::*kChoose[])() = {
    &game::ManagerBase::On_Level1, &game::ManagerBase::On_Level2, &game::ManagerBase::On_Level3,
    &game::ManagerBase::On_Level4, &game::ManagerBase::On_Level5};

class FlowRun : public ::testing::Test {
protected:
    // The run's kills and points are static and outlive a test, so each test starts by clearing
    // them.
    void SetUp() override { game::GlobalSettingInfo::ResetForNewRun(); }
    // The preferences are one shared instance. Switching them to memory happens before the
    // fixture's temporary folder is deleted, so nothing later keeps using files in it.
    void TearDown() override { Prefs::Instance().OpenInMemory(); }

    app::RunOptions Options() {
        app::RunOptions o;
        o.headless = true;
        o.quiet = true;
        o.seed = 3;
        o.dataDir = dir.path().string();
        // The test program lives apart from the game's executable, so it names the data.
        o.assetDirs = {GUNNER_SOURCE_ASSETS, GUNNER_BUILD_ASSETS};
        return o;
    }

    // Steps frames until `when` holds, for at most `seconds` of real frame time.
    bool RunUntil(app::GameRunner& runner, const std::function<bool()>& when, float seconds) {
        // Measured in real time because result panels and the pause stop game time; a limit on the
        // game clock would then never be reached.
        const float until = runner.world().clock().realtime() + seconds;
        while (runner.world().clock().realtime() < until) {
            runner.Step();
            // Runs between the step and the check, so the condition sees the world with the
            // aircraft already ordered destroyed. The condition is first tried after one full
            // frame.
            ShootDownWhenSpawned(runner.world());
            if (when()) {
                return true;
            }
        }
        return false;
    }
    // Goes through RunUntil with a condition that never holds, so the perfect gunner is at work
    // here too. Zero or negative seconds step no frame, which matters where a test passes a target
    // time minus the current time.
    void RunFor(app::GameRunner& runner, float seconds) {
        RunUntil(
            runner, [] { return false; }, seconds);
    }

    // Plays the part of a perfect gunner: once the spawner has finished, every aircraft goes.
    void ShootDownWhenSpawned(World& world) {
        // A spawner that is no longer Enabled has sent out its last aircraft. Shooting earlier
        // would remove aircraft while others were still to come.
        if (shootDown && game::EnemySpawner::instance && !game::EnemySpawner::instance->Enabled) {
            for (GameObject* enemy : world.FindAllWithTag("Enemy")) {
                world.Destroy(*enemy);
            }
        }
    }

    TempDir dir;
    bool shootDown = true;
};

TEST_F(FlowRun, MenuToLevelOneThroughTheClearAndOnToLevelTwo) {
    // Held back until the pause has been checked, or the level could be cleared before the script
    // gets that far.
    shootDown = false;
    app::RunOptions options = Options();
    options.scene = 0;
    // The script plays the presses at set times, so the waits below are matched to it and have to
    // change together with it.
    options.inputScript = std::string(GUNNER_TEST_DATA) + "/flow_script.json";
    app::GameRunner runner(options);
    ASSERT_TRUE(runner.Start());
    World& world = runner.world();

    RunFor(runner, 5.5f);
    json dump = DumpState(world);
    EXPECT_EQ(dump["scene"], 0);
    EXPECT_TRUE(Shown(dump, "MenuUI/LevelSelect"));
    EXPECT_FALSE(Shown(dump, "MenuUI/Loading"));
    EXPECT_FALSE(Shown(dump, "MenuUI/MainMenu"));

    RunFor(runner, 5.0f);  // the level button, then 4 s of loading screen
    dump = DumpState(world);
    EXPECT_TRUE(Shown(dump, "MenuUI/Briefing"));
    EXPECT_EQ(LabelText(dump, "MenuUI/Typist").substr(0, 25), " One fighter is approachi");

    // Nobody presses start: the briefing starts level 1 by itself.
    ASSERT_TRUE(RunUntil(
        runner, [&] { return world.scenes().currentIndex() == 1; }, 9.0f));
    dump = DumpState(world);
    EXPECT_TRUE(Shown(dump, "Level/UI/HUD"));
    EXPECT_EQ(dump["timeScale"], 1.0);

    // Waits until 20.2 s on the runner's clock rather than for a fixed span, since the moment
    // level 1 came up depends on the briefing while the script's times don't.
    RunFor(runner, 20.2f - world.clock().realtime());
    dump = DumpState(world);
    EXPECT_TRUE(Shown(dump, "Level/UI/PausePanel"));
    shootDown = true;  // the level's fighter is in the air from the start
    EXPECT_EQ(dump["timeScale"], 0.0);

    // The script resumes the game within this time, so the panel is gone and time runs at full
    // speed again.
    RunFor(runner, 2.5f);
    dump = DumpState(world);
    EXPECT_FALSE(Shown(dump, "Level/UI/PausePanel"));
    EXPECT_TRUE(Shown(dump, "Level/UI/HUD"));
    EXPECT_EQ(dump["timeScale"], 1.0);

    // Find returning the object is taken as the sign that the banner has come up; the dump taken
    // next confirms that it is active.
    ASSERT_TRUE(RunUntil(
        runner, [&] { return world.Find("Level/UI/ClearBanner") != nullptr; }, 6.0f));
    dump = DumpState(world);
    EXPECT_TRUE(Shown(dump, "Level/UI/ClearBanner"));
    EXPECT_EQ(world.CountWithTag("Enemy"), 0);

    ASSERT_TRUE(RunUntil(
        runner, [&] { return world.Find("Level/UI/NextPanel") != nullptr; }, 6.0f));
    dump = DumpState(world);
    EXPECT_EQ(LabelText(dump, "Level/UI/NextPanel/LevelLabel"), "Level 1");
    EXPECT_EQ(LabelText(dump, "Level/UI/NextPanel/KillsLabel"), "Kills: 1");
    EXPECT_EQ(LabelText(dump, "Level/UI/NextPanel/AmmoLabel"), "Ammo: 1000");
    // The stored number is the next level to play, so clearing level 1 leaves 2.
    EXPECT_EQ(dump["prefs"]["Keldrane"], 2);

    RunFor(runner, 33.0f - world.clock().realtime());
    dump = DumpState(world);
    EXPECT_TRUE(Shown(dump, "Level/UI/NextBriefing"));
    EXPECT_EQ(LabelText(dump, "Level/UI/NextBriefing/Text").substr(0, 10), " Good job!");

    ASSERT_TRUE(RunUntil(
        runner, [&] { return world.scenes().currentIndex() == 2; }, 5.0f));
    RunFor(runner, 0.5f);
    dump = DumpState(world);
    EXPECT_EQ(dump["scene"], 2);
    EXPECT_TRUE(Shown(dump, "Level/UI/HUD"));
    runner.Finish();
}

TEST_F(FlowRun, FailureEndsOnTheReplayPanelWithGameTimeStoppedAndProgressKept) {
    app::RunOptions options = Options();
    options.scene = 1;
    shootDown = false;
    app::GameRunner runner(options);
    ASSERT_TRUE(runner.Start());
    World& world = runner.world();
    // Stands for progress made in earlier play. Failing level 1 must leave it at 3 and not set it
    // back.
    Prefs::Instance().SetInt("Keldrane", 3);
    RunFor(runner, 3.0f);
    world.FindWithTag("Player")->GetComponent<PlayerEventHub>()->Health.Set(0);
    ASSERT_TRUE(RunUntil(
        runner, [&] { return world.Find("Level/UI/ReplayPanel") != nullptr; }, 7.0f));
    // Game time is stopped under the panel, but this wait ends all the same because it counts real
    // time.
    RunFor(runner, 2.0f);
    const json dump = DumpState(world);
    EXPECT_TRUE(Shown(dump, "Level/UI/ReplayPanel"));
    EXPECT_FALSE(Shown(dump, "Level/UI/HUD"));
    EXPECT_EQ(dump["timeScale"], 0.0);
    EXPECT_EQ(dump["prefs"]["Keldrane"], 3);
    EXPECT_EQ(LabelText(dump, "Level/UI/ReplayPanel/LevelLabel"), "Level 1");
    EXPECT_EQ(LabelText(dump, "Level/UI/ReplayPanel/KillsLabel"), "Kills: 0");
}

// A briefing typed out on the screen is whole at least 4 s before the level starts by itself, 7 s
// after it came up: in the menu for every level, and with the same texts in a level scene.
TEST_F(FlowRun, EveryBriefingIsFullyShownFourSecondsBeforeItsLevelStartsByItself) {
    // The two figures leave 7 - 4 = 3 s for the whole text to be typed out.
    constexpr float kAutomaticStart = 7.0f;
    constexpr float kMargin = 4.0f;
    shootDown = false;
    // The check for empty text matters: before a briefing is set, an empty label would match its
    // own visible text and pass as complete.
    auto whole = [](const Label& label) {
        return !label.text.empty() && !label.revealing() && label.visibleText() == label.text;
    };
    for (int level = 1; level <= 5; ++level) {
        SCOPED_TRACE("menu briefing of level " + std::to_string(level));
        app::RunOptions options = Options();
        options.scene = 0;
        app::GameRunner runner(options);
        ASSERT_TRUE(runner.Start());
        World& world = runner.world();
        // A few frames let the menu's GameManager come up and set its instance before it is used.
        RunFor(runner, 0.1f);
        ASSERT_TRUE(game::GameManager::instance);
        game::GlobalSettingInfo::Level(5);  // every level unlocked
        (game::GameManager::instance.get()->*kChoose[level - 1])();
        GameObject* typist = game::GameManager::instance->m_Typist.get();
        ASSERT_NE(typist, nullptr);
        const Label& label = *typist->GetComponent<Label>();
        // Covers the 4 s loading screen between choosing a level and its briefing. The time the
        // briefing took is measured from here.
        ASSERT_TRUE(RunUntil(
            runner, [&] { return typist->activeInHierarchy(); }, 4.5f));
        EXPECT_EQ(label.text, game::BriefingTexts()[level - 1]);
        const float shown = world.clock().realtime();
        ASSERT_TRUE(RunUntil(
            runner, [&] { return whole(label); }, kAutomaticStart));
        const float revealed = world.clock().realtime();
        // From here on the typist and its label may be gone with the menu scene, so only the times
        // noted earlier are used.
        ASSERT_TRUE(RunUntil(
            runner, [&] { return world.scenes().currentIndex() == level; }, kAutomaticStart));
        EXPECT_NEAR(world.clock().realtime() - shown, kAutomaticStart, 0.1f);
        EXPECT_LE(revealed - shown, kAutomaticStart - kMargin);
    }

    // In a level scene, the briefing of the next level after a clear.
    app::RunOptions options = Options();
    options.scene = 1;
    app::GameRunner runner(options);
    ASSERT_TRUE(runner.Start());
    World& world = runner.world();
    RunFor(runner, 0.1f);
    game::OnGameManager& manager = *game::OnGameManager::instance;
    ASSERT_TRUE(manager.briefLabel2);
    const Label& label = *manager.briefLabel2;
    for (int level = 2; level <= 5; ++level) {
        SCOPED_TRACE("next-level briefing of level " + std::to_string(level));
        // On_Next briefs for the level after currentWave. For level 2 the wave is 1, and the text
        // is entry 1 of the list, which starts at 0.
        manager.currentWave = level - 1;
        manager.On_Next();
        const float shown = world.clock().realtime();
        ASSERT_TRUE(RunUntil(
            runner, [&] { return whole(label); }, kAutomaticStart));
        EXPECT_EQ(label.text, game::BriefingTexts()[level - 1]);
        EXPECT_LE(world.clock().realtime() - shown, kAutomaticStart - kMargin);
    }
}

TEST_F(FlowRun, ClearingTheLastLevelShowsTheCampaignCompleteAndLeadsBackToTheMenu) {
    app::RunOptions options = Options();
    options.scene = 5;
    app::GameRunner runner(options);
    ASSERT_TRUE(runner.Start());
    World& world = runner.world();
    // Set after the start, in place of really playing levels 1 to 4. The campaign panel has to add
    // this level's 20 kills to the 15 for a total of 35, while the level's own panel shows just
    // the 20.
    game::GlobalSettingInfo::points = 4200;  // what the earlier levels of the run scored
    game::GlobalSettingInfo::kills = 15;
    ASSERT_TRUE(RunUntil(
        runner, [&] { return world.Find("Level/UI/NextPanel") != nullptr; }, 10.0f));
    EXPECT_EQ(LabelText(DumpState(world), "Level/UI/NextPanel/KillsLabel"), "Kills: 20");

    // After the last level this button leads to the campaign panel instead of another briefing.
    Click(world, "Level/UI/NextPanel/NextLevelButton");
    RunFor(runner, 0.2f);
    json dump = DumpState(world);
    EXPECT_FALSE(Shown(dump, "Level/UI/NextPanel"));
    EXPECT_TRUE(Shown(dump, "Campaign/CampaignPanel"));
    EXPECT_EQ(LabelText(dump, "Campaign/CampaignPanel/KillsLabel"), "Kills: 35");
    EXPECT_EQ(LabelText(dump, "Campaign/CampaignPanel/ScoreLabel"), "Score: 4200");
    // One past the five levels, the same rule that gives 2 after clearing level 1.
    EXPECT_EQ(dump["prefs"]["Keldrane"], 6);

    Click(world, "Campaign/CampaignPanel/MenuButton");
    ASSERT_TRUE(RunUntil(
        runner, [&] { return world.scenes().currentIndex() == 0; }, 2.0f));
    RunFor(runner, 0.5f);
    dump = DumpState(world);
    EXPECT_TRUE(Shown(dump, "MenuUI/MainMenu"));
    // The menu must run at normal speed whatever time scale the campaign panel left behind.
    EXPECT_EQ(dump["timeScale"], 1.0);
}

// The pause button over a result panel: the panel, its buttons and its stopped game time stay.
TEST_F(FlowRun, PausingOverAResultPanelLeavesThePanelAndItsStoppedTime) {
    for (const char* panel : {"Level/UI/NextPanel", "Level/UI/ReplayPanel"}) {
        SCOPED_TRACE(panel);
        const bool failure = std::string(panel).ends_with("ReplayPanel");
        // SetUp runs once for the whole test, so the second pass has to clear the first one's
        // counts itself.
        game::GlobalSettingInfo::ResetForNewRun();
        app::RunOptions options = Options();
        options.scene = 1;
        // The clear is reached by shooting everything down, the failure by emptying the health, so
        // the gunner must hold back in the second case or the level might be won.
        shootDown = !failure;
        app::GameRunner runner(options);
        ASSERT_TRUE(runner.Start());
        World& world = runner.world();
        RunFor(runner, 3.0f);
        if (failure) {
            world.FindWithTag("Player")->GetComponent<PlayerEventHub>()->Health.Set(0);
        }
        ASSERT_TRUE(RunUntil(
            runner, [&] { return world.Find(panel) != nullptr; }, 40.0f));
        RunFor(runner, 1.0f);
        // The time scale is noted rather than assumed, so the check below holds for either panel:
        // pausing and resuming must bring back exactly what was there, not simply 1.
        const double timeScale = DumpState(world)["timeScale"];
        const float gameTime = world.clock().time();

        game::OnGameManager::instance->OnPressed_Pause();
        RunFor(runner, 0.5f);
        game::OnGameManager::instance->On_Resume();
        RunFor(runner, 1.0f);
        const json dump = DumpState(world);
        EXPECT_TRUE(Shown(dump, panel));
        EXPECT_FALSE(Shown(dump, "Level/UI/PausePanel"));
        EXPECT_FALSE(Shown(dump, "Level/UI/HUD"));
        EXPECT_EQ(dump["timeScale"], timeScale);
        // Only under the failure panel is game time required to stand still, so only there must
        // the clock match to the last bit after 2.5 s of real time at most.
        if (failure) {
            EXPECT_EQ(world.clock().time(), gameTime);
        }
        // TearDown comes only after both passes, so the preferences the cleared run left open are
        // dropped here before the next runner starts.
        Prefs::Instance().OpenInMemory();
    }
}

}  // namespace
