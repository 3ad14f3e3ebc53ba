/*
 * Steps a whole world frame by frame with a simulated finger and checks how far the camera turns
 * under the stick, under a swipe, and with parts switched off or removed. The feeder registered in
 * the fixture reports touch 0 from `touching` and `at` as frames run, so a test sets those two
 * members and then steps. Drag does this for one press and a second of holding, and the checks
 * read the camera's angles afterwards.
 */
#include "platform/path/touch_controller.h"
#include "platform/core/world.h"
#include "platform/fps/rig_camera.h"
#include "platform/fps/rig_input.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

constexpr float kDt = 1.0f / 60.0f;

class TouchStick : public ::testing::Test {
protected:
    TouchStick() {
        GameObject& rig = world.CreateObject("Rig");
        rigInput = &rig.AddComponent<RigInput>();
        GameObject& view = world.CreateObject("View");
        view.transform().SetParent(&rig.transform(), false);
        camera = &view.AddComponent<RigCamera>();
        stick = &world.CreateObject("Stick").AddComponent<TouchController>();
        stick->zone = {0, 0, 0.25f, 0.5f};  // 200 x 240 pixels at the bottom left
        stick->turnSpeed = 60;
        world.SetInputFeeder([this](World& w) {
            if (touching) {
                w.input().SetTouch(0, at, true);
            }
        });
    }
    // Puts a finger down at `from`, then holds it at `to` for a second.
    void Drag(Vec2 from, Vec2 to) {
        // The press gets a frame of its own so that the touch begins at `from`: what it counts as
        // depends on where it started, not on where it goes later.
        touching = true;
        at = from;
        world.StepFrame(kDt);
        at = to;
        for (int i = 0; i < 60; ++i) {
            world.StepFrame(kDt);
        }
    }

    World world;
    RigInput* rigInput = nullptr;
    RigCamera* camera = nullptr;
    TouchController* stick = nullptr;
    bool touching = false;
    Vec2 at{0};
};

TEST_F(TouchStick, AFingerPushedInTheZoneTurnsTheCameraThatWay) {
    Drag({100, 100}, {200, 100});  // full deflection to the right, leaving the zone
    // Sixty frames of 1/60 second at 60 degrees a second make 60 degrees; the tolerance leaves
    // room for about one frame's turn of 1 degree.
    EXPECT_NEAR(camera->yaw, 60, 1.5f);
    EXPECT_NEAR(camera->pitch, 0, 1e-3f);
}

TEST_F(TouchStick, ATouchOutsideTheZoneIsASwipeNotTheStick) {
    Drag({500, 100}, {530, 100});
    const float screenHeight = static_cast<float>(world.screen().height);
    // A swipe turns by distance, not by time: the finger moves 30 pixels once, 30 / 480 of the
    // height, and the frames it then rests add nothing.
    EXPECT_NEAR(camera->yaw, 30 / screenHeight * camera->swipeSensitivity, 1e-3f);
}

struct Off {
    const char* name;
    bool stickEnabled, cameraEnabled, gameplayInput;
};

TEST_F(TouchStick, NothingTurnsWhenTheCameraOrGameplayInputIsOff) {
    const Off cases[] = {{"camera disabled", true, false, true},
                         {"no gameplay input", true, true, false}};
    for (const Off& c : cases) {
        SCOPED_TRACE(c.name);
        stick->SetEnabled(c.stickEnabled);
        camera->SetEnabled(c.cameraEnabled);
        rigInput->AllowGameplayInput = c.gameplayInput;
        camera->yaw = 0;
        Drag({100, 100}, {150, 100});
        // Lifting the finger for a frame makes the next case's drag a fresh press.
        touching = false;
        world.StepFrame(kDt);
        EXPECT_EQ(camera->yaw, 0);
    }
}

TEST_F(TouchStick, WithTheStickDisabledADragInItsZoneIsASwipeNotTheStick) {
    stick->SetEnabled(false);
    Drag({100, 100}, {150, 100});  // the stick would turn 50 of its 60 degrees a second
    const float screenHeight = static_cast<float>(world.screen().height);
    EXPECT_NEAR(camera->yaw, 50 / screenHeight * camera->swipeSensitivity, 1e-3f);
}

TEST_F(TouchStick, ARigCameraRemovedUnderAHeldFingerTurnsNothingAndBreaksNothing) {
    touching = true;
    at = {100, 100};
    world.StepFrame(kDt);
    world.Destroy(camera->object());
    at = {150, 100};
    for (int i = 0; i < 40; ++i) {
        world.StepFrame(kDt);
    }
    // The finger lifts; a new camera comes to the rig and the stick turns that one.
    touching = false;
    world.StepFrame(kDt);
    GameObject& view = world.CreateObject("NewView");
    view.transform().SetParent(&world.Find("Rig")->transform(), false);
    camera = &view.AddComponent<RigCamera>();
    Drag({100, 100}, {200, 100});
    // A loose bound: a full second at full deflection is worth about 60 degrees.
    EXPECT_GT(camera->yaw, 10);
}

}  // namespace
