/*
 * Drives the player's rig with fed input and checks what it does to the aim, the weapons and the
 * sight. Feed installs a function that sets keys, pointer, touches or stick as frames run, Run
 * steps those frames at 60 a second, and the checks read the camera's yaw and pitch, the guns'
 * ammunition and the wielded weapon. Some tests skip the input and call the camera or the rig
 * directly. The gesture fixture adds a button and a fire zone, then plays presses and touches to
 * see which of them turn, fire or belong to the UI.
 */
#include "../fps/rig_fixture.h"

#include "platform/fps/mount_controller.h"
#include "platform/ui/button.h"

#include <gtest/gtest.h>

using namespace engine;
using testing_fps::Feed;
using testing_fps::MakeRig;
using testing_fps::Rig;

namespace {

constexpr float kDt = 1.0f / 60.0f;

class RigControls : public ::testing::Test {
protected:
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) {
            world.StepFrame(kDt);
        }
    }
    // Holds "Fire1", the right aim key and a mouse drag to the right and up.
    void HoldFireAndAim() {
        Feed(world, [](Input& in) {
            in.SetKey(Key::LeftControl, true);
            in.SetKey(Key::Right, true);
            in.SetMouseButton(1, true);
            in.MovePointer(in.pointerPosition() + Vec2(5, 3));
        });
    }

    World world;
    Rig rig = MakeRig(world);
};

TEST_F(RigControls, WithoutGameplayInputTheRigNeitherAimsNorFires) {
    rig.hub->SetWeaponByName.Try("3Machinegun");
    rig.input->AllowGameplayInput = false;
    HoldFireAndAim();
    Run(30);
    EXPECT_EQ(rig.machinegun->Ammo(), 400);
    EXPECT_EQ(rig.camera->yaw, 0);
    EXPECT_EQ(rig.camera->pitch, 0);

    // The same held input now takes effect, which shows the first half was quiet because of the
    // flag and not for want of input.
    rig.input->AllowGameplayInput = true;
    Run(30);
    EXPECT_LT(rig.machinegun->Ammo(), 400);
    EXPECT_GT(rig.camera->yaw, 0);
    EXPECT_GT(rig.camera->pitch, 0);
}

TEST_F(RigControls, HoldingFire1FiresOnlyTheWieldedWeapon) {
    rig.hub->SetWeaponByName.Try("4Gatlinggun");
    Feed(world, [](Input& in) { in.SetKey(Key::LeftControl, true); });
    Run(60);
    EXPECT_EQ(rig.machinegun->Ammo(), 400);
    EXPECT_NEAR(rig.gatlinggun->Ammo(), 500 - 20, 1);  // one round per 0.05 s
}

TEST_F(RigControls, TheGunsFollowTheAim) {
    // No frame is stepped before the check: the guns must point along the new aim as soon as Turn
    // returns.
    rig.camera->Turn(40, 25);
    for (Weapon* w : {rig.machinegun, rig.gatlinggun}) {
        EXPECT_LT(Angle(w->transform().forward(), rig.camera->aimDirection()), 1e-3f);
    }
    const Vec3 aim = rig.camera->aimDirection();
    EXPECT_GT(aim.x, 0);  // right
    EXPECT_GT(aim.y, 0);  // up
}

// Each way of holding the sight closes the view in to its magnification over its time, every
// way of aiming then turns as many times slower, and letting go opens the view again.
TEST_F(RigControls, TheSightMagnifiesWhileHeldAndSlowsTheAimToMatch) {
    const std::function<void(Input&, bool)> holds[] = {
        [](Input& in, bool on) { in.SetKey(Key::Z, on); },
        [](Input& in, bool on) { in.SetMouseButton(1, on); },
        [](Input& in, bool on) { in.SetPadAxis(PadAxis::LeftTrigger, on ? 0.8f : 0.0f); },
    };
    for (const auto& hold : holds) {
        Feed(world, [&hold](Input& in) { hold(in, true); });
        Run(3);
        EXPECT_GT(rig.camera->magnification(), 1.0f);
        EXPECT_LT(rig.camera->magnification(), 3.0f);
        Run(10);
        EXPECT_FLOAT_EQ(rig.camera->magnification(), 3.0f);

        rig.camera->yaw = 0;
        // Only the stick is set here; the sight is still held from the earlier frames.
        Feed(world, [](Input& in) { in.SetPadAxis(PadAxis::RightX, 1); });
        Run(30);
        const float sighted = rig.camera->yaw;
        Feed(world, [&hold](Input& in) { hold(in, false); });
        // The view opens fully before yaw is zeroed, so the second 30 frames run at normal speed
        // throughout and turn three times as far.
        Run(10);
        EXPECT_FLOAT_EQ(rig.camera->magnification(), 1.0f);
        rig.camera->yaw = 0;
        Run(30);
        EXPECT_NEAR(sighted * 3, rig.camera->yaw, 0.01f);
        Feed(world, [](Input& in) { in.SetPadAxis(PadAxis::RightX, 0); });
        Run(1);
    }
}

struct AimCase {
    float yaw, pitch;
    float expectYaw, expectPitch;
};

TEST_F(RigControls, AimStaysWithinTheLimitsOfTheScene) {
    rig.camera->minYaw = -90;
    rig.camera->maxYaw = 90;
    rig.camera->minPitch = -10;
    rig.camera->maxPitch = 60;
    // The limits span less than a circle, so yaw is clamped without wrapping first: -200 stops at
    // -90, whereas wrapped to 160 it would stop at 90.
    const AimCase cases[] = {{30, 20, 30, 20}, {120, 0, 90, 0},  {-200, 0, -90, 0},
                             {0, 80, 0, 60},   {0, -45, 0, -10}, {500, -500, 90, -10}};
    for (const AimCase& c : cases) {
        rig.camera->yaw = 0;
        rig.camera->pitch = 0;
        rig.camera->Turn(c.yaw, c.pitch);
        EXPECT_FLOAT_EQ(rig.camera->yaw, c.expectYaw) << c.yaw;
        EXPECT_FLOAT_EQ(rig.camera->pitch, c.expectPitch) << c.pitch;
    }
}

TEST_F(RigControls, AFullCircleOfYawTurnsFreely) {
    rig.camera->minYaw = -180;
    rig.camera->maxYaw = 180;
    rig.camera->Turn(170, 0);
    rig.camera->Turn(30, 0);
    // 170 + 30 = 200, which wraps to -160 because the limits span the whole circle and leave no
    // edge to stop at.
    EXPECT_NEAR(rig.camera->yaw, -160, 1e-3f);
}

TEST_F(RigControls, AimAtTurnsTowardAPointAsFarAsTheLimitsAllow) {
    rig.camera->minYaw = -150;
    rig.camera->maxYaw = 150;
    // The rig faces +x. The first target is 100 up and 100 along +z from it, hence a quarter turn
    // left and a pitch of 45.
    rig.root->transform().SetPositionAndRotation({10, 0, 0}, Euler(0, 90, 0));
    rig.camera->AimAt({10, 100, 100});  // straight ahead of the world +z: left of the rig
    EXPECT_NEAR(rig.camera->yaw, -90, 1e-3f);
    EXPECT_NEAR(rig.camera->pitch, 45, 1e-3f);
    // Straight behind is 180 degrees either way, so yaw stops at a limit and either side will do;
    // hence the abs.
    rig.camera->AimAt({-100, 0, 0});  // behind the rig
    EXPECT_FLOAT_EQ(std::abs(rig.camera->yaw), 150);
}

TEST_F(RigControls, Keys1And2AndTheWidgetMethodSwitchWeapons) {
    // One tap per assignment: the feeder presses and releases the key within a single frame, then
    // clears this so later frames send nothing.
    Key pressed = Key::Alpha2;
    Feed(world, [&](Input& in) {
        if (pressed != Key::Unknown) {
            in.SetKey(pressed, true);
            in.SetKey(pressed, false);
            pressed = Key::Unknown;
        }
    });
    Run(1);
    EXPECT_EQ(rig.inventory->wielded(), rig.gatlinggun);
    pressed = Key::Alpha1;
    Run(1);
    EXPECT_EQ(rig.inventory->wielded(), rig.machinegun);
    // The message acts at once, with no frame in between, and the second one comes round to the
    // first gun again.
    EXPECT_TRUE(rig.root->SendMessage("NextWeapon"));
    EXPECT_EQ(rig.inventory->wielded(), rig.gatlinggun);
    EXPECT_TRUE(rig.root->SendMessage("NextWeapon"));
    EXPECT_EQ(rig.inventory->wielded(), rig.machinegun);

    rig.input->AllowGameplayInput = false;
    pressed = Key::Alpha2;
    Run(1);
    EXPECT_EQ(rig.inventory->wielded(), rig.machinegun);
}

TEST_F(RigControls, TheMountKeepsTheGunnerInItsSeat) {
    GameObject& ship = world.CreateObject("Ship");
    GameObject& mount = world.CreateObject("Mount");
    mount.transform().SetParent(&ship.transform(), false);
    mount.transform().SetLocalPosition({0, 3, 10});
    auto& seat = rig.root->AddComponent<MountController>();
    seat.mount = &mount.transform();
    seat.seatOffset = {0, 1, 0};
    Run(1);
    // Mount (0, 3, 10) plus seat offset (0, 1, 0). Once the ship turns 90 degrees at x 100, the 10
    // ahead points along +x, giving (110, 4, 0).
    EXPECT_NEAR(glm::distance(rig.root->transform().position(), Vec3(0, 4, 10)), 0, 1e-4f);
    ship.transform().SetPositionAndRotation({100, 0, 0}, Euler(0, 90, 0));
    Run(1);
    EXPECT_NEAR(glm::distance(rig.root->transform().position(), Vec3(110, 4, 0)), 0, 1e-4f);
    EXPECT_LT(Angle(rig.root->transform().forward(), Vec3(1, 0, 0)), 1e-3f);
}

// --- what a press, a drag or a touch does -------------------------------------------------

// An on-screen control that owns a fire zone.
class FireZoneOwner : public Behaviour {};

// One gesture, frame by frame: where the pointer or the touch is and whether it is down.
struct Gesture {
    const char* name;
    enum class Kind { Mouse, RightMouse, Touch } kind;
    Vec2 from, to;
    int frames;  // down for this many frames, moving from `from` to `to`; up on the next
    bool turns, fires;
};

class RigGestures : public RigControls {
protected:
    void SetUp() override {
        rig.hub->SetWeaponByName.Try("3Machinegun");
        GameObject& pause = world.CreateObject("PauseButton");
        button = &pause.AddComponent<Button>();  // centred: x 350-450, y 225-255 from the top
        button->AddHandler(pause, "OnPressed_Pause");
        fireZone = &world.CreateObject("FireButton").AddComponent<FireZoneOwner>();
        rig.input->ReserveTouchZone(*fireZone, {700, 0, 100, 100}, RigInput::ZoneRole::Fire);
    }
    void Play(const Gesture& g) {
        int frame = 0;
        Feed(world, [&](Input& in) {
            const bool down = frame < g.frames;
            // Runs from 0 on the first frame to 1 on the last one down, then stays at 1: with 10
            // frames, frame 9 gives 9 / 9. A single frame would divide by zero, so it uses 0.
            const float t = g.frames > 1 ? std::min(frame, g.frames - 1) / float(g.frames - 1) : 0;
            const Vec2 at = g.from + (g.to - g.from) * t;
            switch (g.kind) {
                case Gesture::Kind::Mouse:
                case Gesture::Kind::RightMouse:
                    in.MovePointer(at);
                    in.SetMouseButton(g.kind == Gesture::Kind::Mouse ? 0 : 1, down);
                    break;
                case Gesture::Kind::Touch:
                    // The touch is reported up once, at frame g.frames, then no more; a mouse
                    // button goes on being reported up.
                    if (frame <= g.frames) {
                        in.SetTouch(7, at, down);
                    }
                    break;
            }
            ++frame;
        });
        Run(g.frames + 3);
        // The feeder refers to the local frame counter, so it is replaced before this function
        // returns.
        Feed(world, [](Input&) {});
    }

    Button* button = nullptr;
    FireZoneOwner* fireZone = nullptr;
};

TEST_F(RigGestures, DragsAimWithoutFiringTapsOnTheUiDoNeitherAndFiringHasItsOwnControls) {
    using K = Gesture::Kind;
    // The slow drag covers 60 pixels in 39 steps, about 1.5 a frame, and is down for 40 frames,
    // far beyond the 0.15 s after which a still press fires; it must count as a drag all the same.
    // A press that starts on the button neither turns nor fires, even when dragged off it.
    const Gesture gestures[] = {
        {"mouse drag", K::Mouse, {100, 100}, {300, 150}, 10, true, false},
        {"slow mouse drag", K::Mouse, {100, 100}, {160, 100}, 40, true, false},
        {"right button drag", K::RightMouse, {100, 100}, {300, 100}, 10, true, false},
        {"mouse click", K::Mouse, {100, 100}, {100, 100}, 1, false, true},
        {"mouse held still", K::Mouse, {100, 100}, {100, 100}, 30, false, true},
        {"click on a button", K::Mouse, {400, 240}, {400, 240}, 1, false, false},
        {"press on a button dragged off", K::Mouse, {400, 240}, {600, 240}, 20, false, false},
        {"touch swipe", K::Touch, {300, 200}, {500, 260}, 10, true, false},
        {"touch tap", K::Touch, {300, 200}, {300, 200}, 1, false, false},
        {"touch tap on a button", K::Touch, {400, 240}, {400, 240}, 1, false, false},
        {"touch on a button dragged off", K::Touch, {400, 240}, {600, 300}, 20, false, false},
        {"touch held on the fire button", K::Touch, {750, 50}, {760, 60}, 30, false, true},
    };
    for (const Gesture& g : gestures) {
        rig.camera->yaw = rig.camera->pitch = 0;
        rig.camera->Turn(0, 0);
        const int before = rig.machinegun->Ammo();
        Play(g);
        EXPECT_EQ(rig.camera->yaw != 0 || rig.camera->pitch != 0, g.turns) << g.name;
        EXPECT_EQ(rig.machinegun->Ammo() < before, g.fires) << g.name;
    }
}

TEST_F(RigGestures, AClickFiresOneRoundAndAStillPressFiresFromItsHoldTimeOn) {
    Play({"click", Gesture::Kind::Mouse, {100, 100}, {100, 100}, 1, false, true});
    EXPECT_EQ(rig.machinegun->Ammo(), 399);
    // Held 1 s: nothing for the first 0.15 s, then a round per 0.1 s.
    Play({"hold", Gesture::Kind::Mouse, {100, 100}, {100, 100}, 60, false, true});
    // 60 frames are 1 s: shots at 0.15, 0.25 and so on to 0.95 make 9, on top of the click's one.
    EXPECT_NEAR(rig.machinegun->Ammo(), 399 - 9, 1);
}

TEST_F(RigControls, ADragTurnsTheSameShareOfTheViewOnEveryScreen) {
    struct Screen {
        int width, height;
    };
    float turned[2] = {};
    int i = 0;
    for (const Screen s : {Screen{800, 480}, Screen{1560, 720}}) {
        world.screen() = {s.width, s.height};
        rig.camera->yaw = 0;
        rig.camera->Turn(0, 0);
        // A swipe of a quarter of the screen's height, a few pixels a frame.
        const float length = s.height / 4.0f;
        int frame = 0;
        Feed(world, [&](Input& in) {
            in.SetTouch(1, Vec2(100 + std::min(frame, 10) * length / 10, 100), frame <= 10);
            ++frame;
        });
        Run(13);
        turned[i++] = rig.camera->yaw;
    }
    EXPECT_NEAR(turned[0], rig.camera->swipeSensitivity / 4, 1e-3f);
    EXPECT_NEAR(turned[1], turned[0], 1e-3f);
}

TEST_F(RigControls, AnAimKeyStartsSlowForFineAimAndSpeedsUpWhileHeld) {
    RigCamera& cam = *rig.camera;
    for (const float fine : {0.0f, 0.15f}) {
        cam.keyFineTime = fine;
        cam.yaw = 0;
        cam.Turn(0, 0);
        // The feeder reads this by reference, so changing it presses or releases the key without a
        // new feeder.
        bool held = true;
        Feed(world, [&](Input& in) { in.SetKey(Key::Right, held); });
        Run(1);
        const float firstFrame = cam.yaw;
        EXPECT_LT(firstFrame, 1.5f * cam.keySpeedMin * kDt) << fine;
        if (fine > 0) {
            // A tap within the fine time turns at the slowest speed throughout.
            Run(5);
            EXPECT_NEAR(cam.yaw, cam.keySpeedMin * 6 * kDt, 1e-3f) << fine;
            Run(54);
        } else {
            Run(59);
        }
        // One second: the fine time at the slowest speed, the ramp's mean speed over its time,
        // then full speed.
        const float expected = cam.keySpeedMin * fine +
                               0.5f * (cam.keySpeedMin + cam.keySpeed) * cam.keyRampTime +
                               cam.keySpeed * (1 - fine - cam.keyRampTime);
        EXPECT_NEAR(cam.yaw, expected, 0.5f) << fine;
        const float before = cam.yaw;
        Run(1);
        EXPECT_NEAR(cam.yaw - before, cam.keySpeed * kDt, 1e-3f) << fine;

        // Let go and pressed again: slow again. So is the other way at once.
        held = false;
        // One frame without the key is enough to start the fine time over.
        Run(1);
        held = true;
        const float again = cam.yaw;
        Run(1);
        EXPECT_NEAR(cam.yaw - again, firstFrame, 1e-4f) << fine;
        held = false;
        Run(1);
    }
}

TEST_F(RigControls, FiringAnEmptyGunWieldsTheOneWithAmmunition) {
    rig.hub->SetWeaponByName.Try("3Machinegun");
    // Empty from the start; wielding it does not switch weapons, only trying to fire does.
    rig.machinegun->Load(0);
    Run(5);
    EXPECT_EQ(rig.inventory->wielded(), rig.machinegun) << "chosen, not yet fired";

    Feed(world, [](Input& in) { in.SetKey(Key::LeftControl, true); });
    Run(10);
    EXPECT_EQ(rig.inventory->wielded(), rig.gatlinggun);
    EXPECT_LT(rig.gatlinggun->Ammo(), 500) << "and the fire goes on with it";

    // With every gun empty the wielded one stays.
    rig.gatlinggun->Load(0);
    Run(10);
    EXPECT_EQ(rig.inventory->wielded(), rig.gatlinggun);
}

}  // namespace
