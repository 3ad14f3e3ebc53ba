// The fire button of touch screens and the controls tip, on a rig built in code.

#include "platform/path/touch_fire_button.h"
#include "platform/fps/rig_fixture.h"
#include "platform/gui/gui.h"
#include "platform/path/controls_tip.h"
#include "platform/ui/label.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

constexpr float kDt = 1.0f / 60.0f;

class TouchControls : public ::testing::Test {
protected:
    TouchControls() {
        rig.hub->SetWeaponByName.Try("3Machinegun");
        GameObject& buttonObject = world.CreateObject("FireButton");
        buttonObject.transform().SetParent(&rig.root->transform(), false);
        button = &buttonObject.AddComponent<TouchFireButton>();
        button->center = {0.875f, 0.25f};  // 700, 120 at 800 x 480
        button->radius = 0.1f;             // 48 pixels
        GameObject& tipObject = world.CreateObject("Tip");
        tipLabel = &tipObject.AddComponent<Label>();
        tip = &tipObject.AddComponent<ControlsTip>();
        tip->desktopText = "Drag or keys; Ctrl fires";
        tip->touchText = "Swipe; hold FIRE";
        world.SetInputFeeder([this](World& w) {
            if (feed) {
                feed(w.input());
            }
        });
    }
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) {
            world.StepFrame(kDt);
        }
    }
    // Commands the button drew in the last GUI pass.
    std::size_t Drawn() { return Gui::Of(world).drawList().size(); }

    World world;
    testing_fps::Rig rig = testing_fps::MakeRig(world);
    TouchFireButton* button = nullptr;
    Label* tipLabel = nullptr;
    ControlsTip* tip = nullptr;
    std::function<void(Input&)> feed;
};

TEST_F(TouchControls, TheButtonShowsOnceTouchIsInUseAndFiresWhileHeld) {
    Run(2);
    EXPECT_EQ(Drawn(), 0u) << "hidden with mouse and keys";
    EXPECT_EQ(tipLabel->text, "Drag or keys; Ctrl fires");

    // A finger on the button: rounds, no turn, and the button and the touch tip show.
    feed = [](Input& in) { in.SetTouch(3, {705, 125}, true); };
    Run(30);
    EXPECT_LT(rig.machinegun->Ammo(), 400);
    EXPECT_EQ(rig.camera->yaw, 0);
    EXPECT_GT(Drawn(), 0u);
    EXPECT_EQ(tipLabel->text, "Swipe; hold FIRE");

    // Let go: no more rounds. A swipe elsewhere aims and does not fire.
    feed = [](Input& in) { in.SetTouch(3, {705, 125}, false); };
    Run(1);
    const int left = rig.machinegun->Ammo();
    Vec2 at{300, 200};
    feed = [&](Input& in) {
        in.SetTouch(4, at, true);
        at.x += 5;
    };
    Run(20);
    EXPECT_EQ(rig.machinegun->Ammo(), left);
    EXPECT_GT(rig.camera->yaw, 0);

    // Back on the keyboard: the desktop tip again, the button hidden.
    feed = [](Input& in) {
        in.SetTouch(4, {400, 200}, false);
        in.SetKey(Key::Right, true);
    };
    Run(2);
    EXPECT_EQ(tipLabel->text, "Drag or keys; Ctrl fires");
    EXPECT_EQ(Drawn(), 0u);
}

TEST_F(TouchControls, TheButtonKeepsItsShareOfTheScreenOnEveryResolution) {
    struct Case {
        int width, height;
        Vec4 zone;
        float centreX = 0.875f;
    };
    // Upright screens size it by their width; a centre too near the edge is moved in.
    for (const Case& c :
         {Case{800, 480, {652, 72, 96, 96}}, Case{1560, 720, {1293, 108, 144, 144}},
          Case{480, 800, {372, 152, 96, 96}}, Case{800, 480, {704, 72, 96, 96}, 0.97f}}) {
        world.screen() = {c.width, c.height};
        button->center.x = c.centreX;
        Run(1);
        const Vec4 zone = button->ZoneInPixels();
        for (int i = 0; i < 4; ++i) {
            EXPECT_NEAR(zone[i], c.zone[i], 0.5f) << c.width << " x " << c.height << ", " << i;
        }
    }
}

TEST_F(TouchControls, ATipWithATimePutsItselfAwayAfterThatMuchPlayAndAPauseKeepsItUp) {
    tip->showFor = 1;
    Run(30);
    world.clock().SetTimeScale(0);
    Run(60);
    EXPECT_TRUE(tip->object().activeSelf()) << "half a second of play, then paused";
    world.clock().SetTimeScale(1);
    Run(40);
    EXPECT_FALSE(tip->object().activeSelf());
}

TEST_F(TouchControls, WithoutGameplayInputTheButtonNeitherShowsNorFires) {
    button->alwaysShown = true;
    Run(1);
    EXPECT_GT(Drawn(), 0u);
    rig.input->AllowGameplayInput = false;
    feed = [](Input& in) { in.SetTouch(3, {705, 125}, true); };
    Run(20);
    EXPECT_EQ(Drawn(), 0u);
    EXPECT_EQ(rig.machinegun->Ammo(), 400);
}

}  // namespace
