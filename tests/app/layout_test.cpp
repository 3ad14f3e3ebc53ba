// The layout holds on every screen from 800 x 480 to 3840 x 2160 and on phones held either
// way: every shown widget lies on the screen, no two shown buttons overlap, and the controls
// tip stays clear of the radar. Checked on the main menu, the options, keys and gameplay screens,
// the level select, a level's HUD, its pause panel and both result panels. The tip's OK button
// closes the tip and goes with it.

#include "app/game_runner.h"
#include "game_flow/on_game_manager.h"
#include "mission/global_setting_info.h"
#include "support/radar_system.h"

#include "../platform/core/temp_dir.h"
#include "in_process_run.h"

#include "platform/core/world.h"
#include "platform/files/prefs.h"
#include "platform/ui/button.h"
#include "platform/ui/widget.h"

#include <gtest/gtest.h>

using namespace engine;
using testing_app::PressButton;
using testing_app::ShownInWorld;
using testing_app::StepFrames;
using testing_core::TempDir;

namespace {

// Walks the real menus and a level at several screen sizes and measures the rectangles of what is
// shown. Each stop follows one pattern: press a button, step a few frames, then let ExpectLaidOut
// compare widgets, buttons and the radar's square. Overlap is strict, so rectangles that only
// share an edge do not overlap: one from x = 0 to 100 and one starting at 100 pass. Runs share the
// process-wide settings and preferences, which are reset around each test.
bool Overlap(const Rect& a, const Rect& b) {
    return a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() && b.y < a.yMax();
}

std::string Describe(const Widget& w) {
    const Rect r = w.ScreenRect();
    return w.object().name() + " at " + std::to_string(r.x) + "," + std::to_string(r.y) + " " +
           std::to_string(r.width) + "x" + std::to_string(r.height);
}

// Judges the world as it stands, so callers step it after changing the screen. The checks do not
// stop at the first failure: one call reports each misplaced widget and each clashing pair, under
// the screen's name.
void ExpectLaidOut(World& world, const std::string& screenName) {
    SCOPED_TRACE(screenName);
    const Screen screen = world.screen();
    const Rect whole{0, 0, static_cast<float>(screen.width), static_cast<float>(screen.height)};
    for (const Widget* w : world.FindObjectsOfType<Widget>()) {
        if (!w->isActiveAndEnabled()) {
            continue;
        }
        const Rect r = w->ScreenRect();
        // A backdrop that covers the whole screen is meant to reach past it.
        if (r.x <= whole.x && r.y <= whole.y && r.xMax() >= whole.xMax() &&
            r.yMax() >= whole.yMax()) {
            // Only a widget reaching all four edges is let off. On 800 x 480, one at -10,0 of 820
            // x 40 covers the width alone and is still checked, and fails.
            continue;
        }
        // Half a pixel is allowed for rounding: on a screen 800 wide a right edge at 800.4 passes
        // and one at 800.6 does not.
        EXPECT_TRUE(r.x >= whole.x - 0.5f && r.y >= whole.y - 0.5f &&
                    r.xMax() <= whole.xMax() + 0.5f && r.yMax() <= whole.yMax() + 0.5f)
            << Describe(*w) << " leaves the screen";
    }
    std::vector<const Button*> buttons;
    for (const Button* b : world.FindObjectsOfType<Button>()) {
        if (b->isActiveAndEnabled()) {
            buttons.push_back(b);
        }
    }
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        // Starting after i compares each pair once and never a button with itself.
        for (std::size_t j = i + 1; j < buttons.size(); ++j) {
            EXPECT_FALSE(Overlap(buttons[i]->ScreenRect(), buttons[j]->ScreenRect()))
                << Describe(*buttons[i]) << " overlaps " << Describe(*buttons[j]);
        }
    }
    const game::RadarSystem* radar = world.FindObjectOfType<game::RadarSystem>();
    GameObject* tip = world.Find("Tip");
    if (radar && tip && tip->activeInHierarchy()) {
        const Rect dish{radar->corner().x, radar->corner().y, radar->Size, radar->Size};
        EXPECT_FALSE(Overlap(tip->GetComponent<Widget>()->ScreenRect(), dish))
            << "the tip lies on the radar";
    }
}

class Layout : public ::testing::TestWithParam<Screen> {
protected:
    void SetUp() override { game::GlobalSettingInfo::ResetForNewRun(); }
    // The preferences are one instance for the whole process. Moving them to memory before `dir`
    // is destroyed keeps the next test from going on with this one's store.
    void TearDown() override { Prefs::Instance().OpenInMemory(); }

    app::RunOptions Options(int scene) {
        app::RunOptions o = testing_app::HeadlessRun(dir.path(), scene);
        o.windowWidth = GetParam().width;
        o.windowHeight = GetParam().height;
        return o;
    }

    TempDir dir;
};

// The order of presses is a path: PressButton fails unless its button is shown, so each press must
// leave the next one's button on screen. Such a failure ends only that helper, and the walk goes
// on.
TEST_P(Layout, MenusOptionsHudAndPauseFitTheScreen) {
    {
        // The braces end the menu's run before the level's starts, as both keep their progress in
        // the same folder.
        app::GameRunner menu(Options(0));
        ASSERT_TRUE(menu.Start());
        StepFrames(menu, 3);
        ExpectLaidOut(menu.world(), "main menu");
        PressButton(menu.world(), "OptionsButton");
        StepFrames(menu, 2);
        ExpectLaidOut(menu.world(), "options");
        PressButton(menu.world(), "KeysButton");
        StepFrames(menu, 2);
        ExpectLaidOut(menu.world(), "keys");
        // No frame is stepped before the next press, so going back has to show GameplayButton
        // within the click itself.
        PressButton(menu.world(), "KeysBackButton");
        PressButton(menu.world(), "GameplayButton");
        StepFrames(menu, 2);
        ExpectLaidOut(menu.world(), "gameplay");
        PressButton(menu.world(), "GameplayBackButton");
        PressButton(menu.world(), "OptionsBackButton");
        PressButton(menu.world(), "PlayButton");
        StepFrames(menu, 2);
        ExpectLaidOut(menu.world(), "level select");
        PressButton(menu.world(), "LevelsSurvivalButton");
        StepFrames(menu, 2);
        ExpectLaidOut(menu.world(), "survival");
        PressButton(menu.world(), "SurvivalBackButton");
        PressButton(menu.world(), "BackButton");
        StepFrames(menu, 300);  // the way back to the main menu
        PressButton(menu.world(), "RecordsButton");
        StepFrames(menu, 2);
        ExpectLaidOut(menu.world(), "records");
    }
    app::GameRunner level(Options(1));
    ASSERT_TRUE(level.Start());
    StepFrames(level, 30);
    ExpectLaidOut(level.world(), "HUD");
    PressButton(level.world(), "PauseButton");
    StepFrames(level, 2);
    ExpectLaidOut(level.world(), "pause");
    game::OnGameManager& manager = *game::OnGameManager::instance;
    // The result panels are switched on by hand instead of by winning or losing. Exactly one is
    // active per pass, and the pause panel opened above is closed, or buttons of different panels
    // would be reported as overlapping.
    for (GameObject* result : {manager.m_NextPanel.get(), manager.m_ReplayPanel.get()}) {
        manager.m_PausePanel->SetActive(false);
        manager.m_NextPanel->SetActive(result == manager.m_NextPanel.get());
        manager.m_ReplayPanel->SetActive(result == manager.m_ReplayPanel.get());
        StepFrames(level, 2);
        ExpectLaidOut(level.world(), result->name());
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, Layout,
                         ::testing::Values(Screen{800, 480}, Screen{1920, 1080}, Screen{3840, 2160},
                                           Screen{1560, 720}, Screen{720, 1560}, Screen{1024, 768},
                                           Screen{844, 390}, Screen{390, 844}),
                         [](const ::testing::TestParamInfo<Screen>& screen) {
                             // Names each case by its size, such as 800x480. Test names must be
                             // unique and take only letters, digits and underscores, so a size can
                             // be listed only once.
                             return std::to_string(screen.param.width) + "x" +
                                    std::to_string(screen.param.height);
                         });

// Stands outside the fixture, so it resets the settings and the preferences itself. `dir` is
// declared before the inner block so that it outlives the run.
TEST(ControlsTip, OkClosesTheTipAndNothingOfItStaysOnScreen) {
    game::GlobalSettingInfo::ResetForNewRun();
    TempDir dir;
    {
        app::GameRunner level(testing_app::HeadlessRun(dir.path(), 1));
        ASSERT_TRUE(level.Start());
        World& world = level.world();
        StepFrames(level, 30);
        ASSERT_TRUE(ShownInWorld(world, "Tip"));
        ASSERT_TRUE(ShownInWorld(world, "TipClose"));
        PressButton(world, "TipClose");
        StepFrames(level, 2);
        EXPECT_FALSE(ShownInWorld(world, "Tip"));
        EXPECT_FALSE(ShownInWorld(world, "TipClose"));
        // Searches by caption as well as by name, so an OK button on some other object would also
        // be caught.
        for (const Button* b : world.FindObjectsOfType<Button>()) {
            EXPECT_FALSE(b->isActiveAndEnabled() && b->text == "OK")
                << Describe(*b) << " is left over";
        }
    }
    Prefs::Instance().OpenInMemory();
}

}  // namespace
