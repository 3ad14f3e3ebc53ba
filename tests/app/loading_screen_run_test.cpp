// The menu's waits that the game's rules keep (4 s of loading, 7 s before a briefing starts its
// mission) show what comes and when.

#include "in_process_run.h"

#include "../platform/core/temp_dir.h"
#include "mission/global_setting_info.h"

#include "platform/files/prefs.h"
#include "platform/ui/label.h"

#include <gtest/gtest.h>

#include <string>

using namespace engine;
using testing_app::PressButton;
using testing_app::ShownInWorld;
using testing_app::StepFrames;
using testing_core::TempDir;

namespace {

std::string TextOf(World& world, const std::string& name) {
    GameObject* object = world.Find(name);
    const Label* label = object ? object->GetComponent<Label>() : nullptr;
    EXPECT_TRUE(label) << name;
    return label ? label->text : std::string();
}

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
    EXPECT_EQ(TextOf(world, "Mission"), "") << "to the level select: no mission yet";
    const std::string firstTip = TextOf(world, "Tip");
    EXPECT_FALSE(firstTip.empty());

    StepFrames(menu, 4 * 60 + 2);
    ASSERT_FALSE(ShownInWorld(world, "Loading"));
    PressButton(world, "Level1Button");
    StepFrames(menu, 2);
    ASSERT_TRUE(ShownInWorld(world, "Loading"));
    EXPECT_EQ(TextOf(world, "Mission"), "MISSION 1  \u00b7  LOW FLYER");
    EXPECT_NE(TextOf(world, "Tip"), firstTip) << "another tip each time";

    StepFrames(menu, 4 * 60 + 2);
    ASSERT_TRUE(ShownInWorld(world, "Countdown"));
    EXPECT_EQ(TextOf(world, "Countdown"), "The mission starts by itself in 7 s");
    StepFrames(menu, 3 * 60);
    EXPECT_EQ(TextOf(world, "Countdown"), "The mission starts by itself in 4 s");
    menu.Finish();
    Prefs::Instance().OpenInMemory();
}

}  // namespace
