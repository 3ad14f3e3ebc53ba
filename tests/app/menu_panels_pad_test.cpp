// The new menu panels with the pad alone: the D-pad's focus reaches SURVIVAL and RECORDS on
// the main menu and the gameplay panel's settings, A opens and changes them, B closes each
// panel back to the screen it came from.

#include "app/game_runner.h"
#include "game_flow/settings.h"
#include "mission/global_setting_info.h"

#include "../platform/core/temp_dir.h"
#include "in_process_run.h"

#include "platform/core/world.h"
#include "platform/files/prefs.h"
#include "platform/input/gamepad.h"
#include "platform/ui/button.h"
#include "platform/ui/pad_navigator.h"

#include <gtest/gtest.h>

#include <deque>

using namespace engine;
using testing_app::ShownInWorld;
using testing_app::StepFrames;
using testing_core::TempDir;

namespace {

// Drives the menu through a queue of pad taps. Tap adds a button and steps the run, the input
// feeder turns it into a press and a release, and the tests read the result from the navigator's
// focus and from the objects shown.
class MenuPanelsPad : public ::testing::Test {
protected:
    void SetUp() override {
        game::GlobalSettingInfo::ResetForNewRun();
        app::RunOptions o = testing_app::HeadlessRun(dir.path(), 0);
        o.seconds = 600;
        runner = std::make_unique<app::GameRunner>(o);
        ASSERT_TRUE(runner->Start());
        World& world = runner->world();
        // Handles one change per call: a held button is released before the next tap is taken, so
        // two taps of the same button arrive as two presses and not one long one.
        world.SetInputFeeder([this](World& w) {
            if (held_) {
                w.input().SetPadButton(*held_, false);
                held_.reset();
            } else if (!taps_.empty()) {
                held_ = taps_.front();
                taps_.pop_front();
                w.input().SetPadButton(*held_, true);
            }
        });
        world.input().SetPadConnected(true);
        StepFrames(*runner, 5);
        navigator = world.FindObjectOfType<PadNavigator>();
        ASSERT_TRUE(navigator);
    }
    void TearDown() override {
        // The feeder holds a pointer to this fixture, so the runner goes while the queue it reads
        // is still alive.
        runner.reset();
        Prefs::Instance().OpenInMemory();
    }

    void Tap(PadButton button) {
        taps_.push_back(button);
        // The press and the release take a feeder call each; the frames left over let the menu
        // answer before the caller looks.
        StepFrames(*runner, 4);
    }

    std::string Focused() const {
        return navigator->focus() ? navigator->focus()->object().name() : "nothing";
    }

    // Moves the focus with `direction` until it rests on `name` (a few taps at most).
    bool FocusOn(const std::string& name, PadButton direction) {
        // Does not tap at all if the focus is already there. The limit of 8 ends the search when
        // the button cannot be reached that way, and the final comparison still counts the last
        // tap.
        for (int i = 0; i < 8 && Focused() != name; ++i) {
            Tap(direction);
        }
        return Focused() == name;
    }

    TempDir dir;
    std::unique_ptr<app::GameRunner> runner;
    PadNavigator* navigator = nullptr;
    std::deque<PadButton> taps_;
    std::optional<PadButton> held_;
};

TEST_F(MenuPanelsPad, TheFocusReachesTheNewPanelsAndAAndBWorkThem) {
    World& world = runner->world();
    Tap(PadButton::DPadDown);  // the focus shows
    ASSERT_TRUE(FocusOn("SurvivalButton", PadButton::DPadDown)) << Focused();
    Tap(PadButton::A);
    EXPECT_TRUE(ShownInWorld(world, "SurvivalStartButton"));
    EXPECT_FALSE(ShownInWorld(world, "MainMenu"));
    Tap(PadButton::B);
    EXPECT_FALSE(ShownInWorld(world, "SurvivalStartButton"));
    EXPECT_TRUE(ShownInWorld(world, "MainMenu"));
    // One press of B may do one thing only. If the main menu also took the press that closed the
    // panel, it would open its quit question.
    EXPECT_FALSE(ShownInWorld(world, "ConfirmQuit")) << "B spent on the panel asked to quit";

    Tap(PadButton::DPadDown);
    ASSERT_TRUE(FocusOn("RecordsButton", PadButton::DPadRight)) << Focused();
    Tap(PadButton::A);
    EXPECT_TRUE(ShownInWorld(world, "RecordsBackButton"));
    Tap(PadButton::B);
    EXPECT_TRUE(ShownInWorld(world, "MainMenu"));

    // These two are pressed directly, not with the pad: only the focus inside the gameplay panel
    // is under test here.
    testing_app::PressButton(world, "OptionsButton");
    testing_app::PressButton(world, "GameplayButton");
    StepFrames(*runner, 2);
    Tap(PadButton::DPadDown);
    ASSERT_TRUE(FocusOn("AutoFireButton", PadButton::DPadDown)) << Focused();
    Tap(PadButton::A);
    // Read from the settings themselves, so the press must have changed the option and not just
    // the button's look.
    EXPECT_TRUE(game::Settings::Of(world).options().autoFire);
}

}  // namespace
