/*
 * Drives Button components from a loaded scene and checks their handlers, looks and drawing.
 * Scripted input enters through the world's input feeder, frames are stepped at a fixed 1/60 s,
 * and results are read from a counting behaviour in the same scene, from a button's state and
 * tint, and from the gui's draw list. The fixture loads the scene anew for each test, so counts
 * start at zero. A script has to be set before the frames that should see it.
 */
#include "platform/ui/button.h"
#include "platform/core/behaviour.h"
#include "platform/core/component_type.h"
#include "platform/core/game_object.h"
#include "platform/core/input_script.h"
#include "platform/core/resources.h"
#include "platform/core/scene_loader.h"
#include "platform/core/world.h"
#include "platform/gui/gui.h"
#include "platform/render/render_components.h"
#include "platform/ui/ui_components.h"

#include <gtest/gtest.h>

#include <optional>

using namespace engine;

namespace {

// An event's time times 60 gives its frame: 0.1 s into a script is six frames on.
constexpr float kDt = 1.0f / 60.0f;

// Stands in for a scene manager with button handlers.
class ClickCounter : public Behaviour {
public:
    int play = 0;
    int sound = 0;
    int level5 = 0;

    // Handlers are entered under a text name as well as a pointer, so that the scene can bind a
    // button to them by name.
    static void DescribeMethods(MethodTable& m) {
        Behaviour::DescribeMethods(m);
        m.Add("OnPressed_Play", &ClickCounter::OnPressed_Play);
        m.Add("OnPressed_Sound", &ClickCounter::OnPressed_Sound);
        m.Add("On_Level5", &ClickCounter::On_Level5);
    }
    void OnPressed_Play() { ++play; }
    void OnPressed_Sound() { ++sound; }
    void On_Level5() { ++level5; }
};

class Buttons : public ::testing::Test {
protected:
    void SetUp() override {
        // Types are registered before the scene loads, since the loader needs them to make the
        // components the file names.
        RegisterUiComponents();
        ComponentRegistry::Instance().Add<ClickCounter>("ClickCounter");
        world.resources().AddAssetDir(GUNNER_BUILD_ASSETS);
        const LoadResult loaded =
            world.scenes().LoadFile(std::string(GUNNER_TESTS_DIR) + "/scenes/buttons.json");
        ASSERT_TRUE(loaded.ok) << loaded.error;
        counter = world.FindObjectOfType<ClickCounter>();
        play = world.Find("PlayButton")->GetComponent<Button>();
        level5 = world.Find("Level5Button")->GetComponent<Button>();
    }

    // Feeds the world a script of timed input, as the game's --input-script does.
    void Script(const std::string& events) {
        std::string error;
        script = InputScript::Parse("{\"events\": [" + events + "]}", "script", error);
        // A failed assertion leaves this helper but not the test that called it, and the feeder
        // then stays unset.
        ASSERT_TRUE(script) << error;
        world.SetInputFeeder([this](World& w) { script->Apply(w); });
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            world.StepFrame(kDt);
        }
    }

    World world;
    std::optional<InputScript> script;
    ClickCounter* counter = nullptr;
    Button* play = nullptr;
    Button* level5 = nullptr;
};

TEST_F(Buttons, AClickOnTheButtonCallsEveryHandlerBoundInTheScene) {
    // The play button sits in the middle of the 800 x 480 screen; pointer y counts from the bottom.
    Script(R"({"at": 0.016, "click": [400, 240]})");  // pressed in frame 2, released in frame 3
    Frames(2);
    EXPECT_EQ(play->state(), ButtonState::Pressed);
    EXPECT_EQ(counter->play, 0);  // not before the release
    Frames(1);
    EXPECT_EQ(counter->play, 1);
    EXPECT_EQ(counter->sound, 1);
    EXPECT_EQ(counter->level5, 0);
    EXPECT_EQ(play->state(), ButtonState::Hover);
}

TEST_F(Buttons, AClickBesideTheButtonCallsNothing) {
    Script(R"({"at": 0.0, "click": [400, 300]}, {"at": 0.1, "click": [5, 5]})");
    Frames(12);
    EXPECT_EQ(counter->play, 0);
    EXPECT_EQ(counter->level5, 0);
}

// Disabled is a look here, not a lock: the pointer's click and the ui click both count, hence two.
// The pointer lands on the button's centre, 800 - 10 - 50 = 740 across and 10 + 20 = 30 up.
TEST_F(Buttons, ADisabledButtonStillCallsItsHandler) {
    level5->SetState(ButtonState::Disabled, true);
    // Bottom right: 10 pixels in from the corner, 100 x 40.
    Script(R"({"at": 0.0, "click": [740, 30]}, {"at": 0.2, "ui": "Level5Button"})");
    Frames(16);
    EXPECT_EQ(counter->level5, 2);
    EXPECT_EQ(level5->state(), ButtonState::Disabled);  // pressing does not change its look
}

TEST_F(Buttons, UiClicksOfTheScriptReachTheSameHandlers) {
    Script(R"({"at": 0.0, "ui": "PlayButton"})");
    // One frame is enough, as a ui event needs no press and release by the pointer.
    Frames(1);
    EXPECT_EQ(counter->play, 1);
    play->object().SetActive(false);  // a closed panel's buttons cannot be clicked
    play->Click();
    EXPECT_EQ(counter->play, 1);
}

TEST_F(Buttons, ATapCallsTheHandlerOnRelease) {
    Script(R"({"at": 0.0, "touch": [400, 240], "id": 3}, {"at": 0.05, "untouch": 3})");
    Frames(2);
    EXPECT_EQ(play->state(), ButtonState::Pressed);
    EXPECT_EQ(counter->play, 0);
    // Six frames in all make 0.1 s, past the lift at 0.05 s.
    Frames(4);
    EXPECT_EQ(counter->play, 1);
}

TEST_F(Buttons, ThePointerOverAButtonShowsHover) {
    Script(R"({"at": 0.0, "pointer": [400, 240]}, {"at": 0.1, "pointer": [10, 470]})");
    Frames(2);
    EXPECT_EQ(play->state(), ButtonState::Hover);
    Frames(8);
    EXPECT_EQ(play->state(), ButtonState::Normal);
}

TEST_F(Buttons, StatesApplyAtOnceOrFadeOverTheDuration) {
    play->SetState(ButtonState::Pressed, true);
    EXPECT_EQ(play->tint(), play->pressedColor);
    play->SetState(ButtonState::Normal, false);
    // A fade sets out from the current tint and moves as frames pass, so asking for it changes
    // nothing yet.
    EXPECT_EQ(play->tint(), play->pressedColor);
    Frames(6);  // 0.1 s of 0.2
    const Color mid = play->tint();
    EXPECT_NEAR(mid.r, (play->pressedColor.r + play->normalColor.r) / 2, 0.02f);
    Frames(6);
    EXPECT_EQ(play->tint(), play->normalColor);
}

TEST_F(Buttons, AStateAskedForEveryFrameStillFadesToTheEnd) {
    // The level-button lock asks for Disabled, not instantly, on every frame.
    for (int i = 0; i < 20; ++i) {
        // Were a repeated request to restart the fade, each frame would cover just a first small
        // step of it and the tint would not arrive.
        level5->SetState(ButtonState::Disabled, false);
        Frames(1);
    }
    EXPECT_EQ(level5->tint(), level5->disabledColor);
}

TEST_F(Buttons, FadesRunOnRealTimeWhileTheGameIsPaused) {
    world.clock().SetTimeScale(0);
    play->SetState(ButtonState::Pressed, false);
    // Fifteen frames are 0.25 s of real time, more than the 0.2 s fade.
    Frames(15);
    EXPECT_EQ(play->tint(), play->pressedColor);
}

TEST_F(Buttons, DrawTheirSpriteTintedAndTheirCaption) {
    play->SetState(ButtonState::Pressed, true);
    Frames(1);
    const DrawList& elements = Gui::Of(world).elementList();
    // These counts take in the whole scene, so nothing else in it may draw a texture or a caption.
    const auto pictures = elements.OfKind(DrawKind::Texture);
    ASSERT_EQ(pictures.size(), 9u);  // the button sprite is sliced
    EXPECT_EQ(pictures[0]->color, play->pressedColor);
    EXPECT_EQ(elements.texts(), std::vector<std::string>{"PLAY"});
}

}  // namespace
