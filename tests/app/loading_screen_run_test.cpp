// The menu's waits that the game's rules keep (4 s of loading, 7 s before a briefing starts its
// mission) show what comes and when.

#include "in_process_run.h"

#include "../platform/core/temp_dir.h"
#include "mission/global_setting_info.h"

#include "platform/files/prefs.h"

#include <gtest/gtest.h>

#include <string>

using namespace engine;
using testing_app::LabelText;
using testing_app::PressButton;
using testing_app::ShownInWorld;
using testing_app::StepFrames;
using testing_core::TempDir;

namespace {

// One menu run goes through both waits, stepped in frames at 60 a second. The first loading leads
// only to the level select, so its mission label stays empty; the second follows a level button
// and must name that level. Each check comes after a few frames, since a pressed button needs
// steps before its screen shows.
TEST(LoadingScreen, NamesTheMissionItLeadsToWithATipAndTheBriefingCountsDownToItsStart) {
    game::GlobalSettingInfo::ResetForNewRun();
    TempDir dir;
    app::GameRunner menu(testing_app::HeadlessRun(dir.path(), 0));
    ASSERT_TRUE(menu.Start());
    World& world = menu.world();
    StepFrames(menu, 5);
    PressButton(world, "PlayStoryButton");
    StepFrames(menu, 2);
    ASSERT_TRUE(ShownInWorld(world, "Loading"));
    EXPECT_EQ(LabelText(world, "Mission"), "") << "to the level select: no mission yet";
    const std::string firstTip = LabelText(world, "Tip");
    EXPECT_FALSE(firstTip.empty());

    // 4 s of loading are 240 frames; the 2 more carry the run just past the switch of screens.
    StepFrames(menu, 4 * 60 + 2);
    ASSERT_FALSE(ShownInWorld(world, "Loading"));
    PressButton(world, "Level1Button");
    StepFrames(menu, 2);
    ASSERT_TRUE(ShownInWorld(world, "Loading"));
    EXPECT_EQ(LabelText(world, "Mission"), "MISSION 1  \u00b7  LOW FLYER");
    EXPECT_NE(LabelText(world, "Tip"), firstTip) << "another tip each time";

    StepFrames(menu, 4 * 60 + 2);
    ASSERT_TRUE(ShownInWorld(world, "Countdown"));
    EXPECT_EQ(LabelText(world, "Countdown"), "The mission starts by itself in 7 s");
    // 180 frames are 3 s, so a countdown that read 7 must now read 4.
    StepFrames(menu, 3 * 60);
    EXPECT_EQ(LabelText(world, "Countdown"), "The mission starts by itself in 4 s");
    menu.Finish();
    Prefs::Instance().OpenInMemory();
}

}  // namespace
