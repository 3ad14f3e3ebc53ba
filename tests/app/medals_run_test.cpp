// The result panel of a real level shows the difficulty played, the medals the run earned and
// their rules; the medals are kept and show on the level select beside the level's button, and
// the run is added to the records the RECORDS panel shows.

#include "app/game_runner.h"
#include "game_flow/medals.h"
#include "game_flow/records.h"
#include "game_flow/run_summary.h"
#include "mission/difficulty.h"
#include "mission/global_setting_info.h"

#include "../platform/core/temp_dir.h"
#include "in_process_run.h"

#include "platform/core/world.h"
#include "platform/files/prefs.h"

#include <gtest/gtest.h>

using namespace engine;
using testing_app::LabelText;
using testing_app::PressButton;
using testing_app::StepFrames;
using testing_core::TempDir;

namespace {

// Plays level 1 to its end at veteran, then opens the menu on the same folder, so whatever the
// menu shows of the run must come from what was kept there. The inner block destroys the level
// before the menu starts.
TEST(MedalsRun, TheResultShowsDifficultyAndMedalsAndTheMenusKeepThemAndTheRecords) {
    game::GlobalSettingInfo::ResetForNewRun();
    TempDir dir;
    {
        app::RunOptions o = testing_app::HeadlessRun(dir.path(), 1);
        o.autoplay = true;
        o.difficulty = "veteran";
        app::GameRunner level(o);
        ASSERT_TRUE(level.Start());
        World& world = level.world();
        // Stops at the outcome or after 3600 frames, a minute of game time; a run still undecided
        // by then fails the next check.
        for (int frame = 0;
             frame < 60 * 60 && game::CurrentOutcome() == game::LevelOutcome::Playing; ++frame) {
            level.Step();
        }
        ASSERT_EQ(game::CurrentOutcome(), game::LevelOutcome::Cleared);
        StepFrames(level, 1);
        // The medals are bits of one number. Only the clear medal is certain, so the expected
        // stars are built from the kept value and not written out.
        const int kept = Prefs::Instance().GetInt(game::MedalBook::KeyFor(1));
        EXPECT_TRUE(kept & game::kClearMedal);
        EXPECT_EQ(LabelText(world, "Level/UI/NextPanel/DifficultyLabel"), "VETERAN");
        EXPECT_EQ(LabelText(world, "Level/UI/NextPanel/MedalsLabel"), game::MedalStars(kept));
        EXPECT_EQ(LabelText(world, "Level/UI/NextPanel/MedalRulesLabel"), game::MedalRulesLine(1));
        level.Finish();
    }
    // The pin is static and would outlast the level's runner, so it is lifted before the menu
    // starts.
    game::DifficultyInPlay::Pin(std::nullopt);
    app::GameRunner menu(testing_app::HeadlessRun(dir.path(), 0));
    ASSERT_TRUE(menu.Start());
    World& world = menu.world();
    StepFrames(menu, 3);
    PressButton(world, "PlayButton");
    StepFrames(menu, 2);
    EXPECT_EQ(LabelText(world, "MenuUI/LevelSelect/Level1Stars"),
              game::MedalStars(Prefs::Instance().GetInt(game::MedalBook::KeyFor(1))));
    // Level 2 was not played, so its stars must be those of no medals.
    EXPECT_EQ(LabelText(world, "MenuUI/LevelSelect/Level2Stars"), game::MedalStars(0));

    EXPECT_EQ(game::Records::Runs(), 1);
    EXPECT_EQ(game::Records::Kills(game::Records::KindIndex("Fighter")), 1);
    EXPECT_GT(game::Records::BestScore(1, game::Difficulty::Veteran), 0);
    // Best scores are kept apart by difficulty. A negative value means no run yet, which the panel
    // shows as a dash.
    EXPECT_LT(game::Records::BestScore(1, game::Difficulty::Regular), 0);
    PressButton(world, "BackButton");
    // 300 frames are 5 s.
    StepFrames(menu, 300);  // the way back to the main menu
    PressButton(world, "RecordsButton");
    StepFrames(menu, 1);
    EXPECT_EQ(LabelText(world, "Records/Panel/Runs"), "Runs played: 1");
    EXPECT_EQ(LabelText(world, "Records/Panel/KillsFighter"), "Fighter: 1");
    EXPECT_EQ(LabelText(world, "Records/Panel/Best1Regular"), "-");
    Prefs::Instance().OpenInMemory();
}

}  // namespace
