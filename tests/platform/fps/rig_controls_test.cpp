/*
 * Drives a complete player rig through a World and checks aiming, firing, weapon switching and
 * riding on a mount. The fixture builds the rig once per test; tests either feed raw input and
 * step frames with Run, or call the rig's parts directly. Ammo counts show whether a weapon fired,
 * yaw and pitch in degrees show the aim, and the inventory shows the weapon in hand.
 */
#include "rig_fixture.h"

#include "platform/fps/mount_controller.h"

#include <gtest/gtest.h>

using namespace engine;
using testing_fps::Feed;
using testing_fps::MakeRig;
using testing_fps::Rig;

namespace {

constexpr float kDt = 1.0f / 60.0f;

class RigControls : public ::testing::Test {
protected:
    // Each frame lasts 1/60 s, so Run(60) is one second of play.
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) {
            world.StepFrame(kDt);
        }
    }
    // Holds "Fire1", the right aim key and a mouse drag to the right and up.
    void HoldFireAndAim() {
        // The feeder sets the same keys again on each call and moves the pointer on from where it
        // is, so the drag goes on for as long as the frames run.
        Feed(world, [](Input& in) {
            in.SetKey(Key::LeftControl, true);
            in.SetKey(Key::Right, true);
            in.SetMouseButton(1, true);
            in.MovePointer(in.pointerPosition() + Vec2(5, 3));
        });
    }

    // The world has to be declared before the rig: members are initialized in this order, and
    // MakeRig builds its objects inside the world.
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

    // The held input is unchanged, so the flag alone must account for the difference between the
    // two halves.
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
    // 60 frames make 1 s, and 1 / 0.05 gives 20 rounds; the tolerance of one leaves room for when
    // the first round goes off.
    EXPECT_NEAR(rig.gatlinggun->Ammo(), 500 - 20, 1);  // one round per 0.05 s
}

TEST_F(RigControls, TheGunsFollowTheAim) {
    // No frame is stepped after Turn, so the view, and the guns parented to it, must turn at once.
    rig.camera->Turn(40, 25);
    for (Weapon* w : {rig.machinegun, rig.gatlinggun}) {
        EXPECT_LT(Angle(w->transform().forward(), rig.camera->aimDirection()), 1e-3f);
    }
    const Vec3 aim = rig.camera->aimDirection();
    EXPECT_GT(aim.x, 0);  // right
    EXPECT_GT(aim.y, 0);  // up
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
    // Every case starts from 0. The turn by -200 must stop at -90: wrapped to 160 first, it would
    // end at the wrong limit, 90.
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
    // 170 + 30 = 200, which wraps to -160 because the limits span the whole circle.
    EXPECT_NEAR(rig.camera->yaw, -160, 1e-3f);
}

TEST_F(RigControls, AimAtTurnsTowardAPointAsFarAsTheLimitsAllow) {
    // The rig now faces world +x, and yaw is measured from there, so a point along +z lies at -90.
    // It is 100 up and 100 away, hence a pitch of 45.
    rig.root->transform().SetPositionAndRotation({10, 0, 0}, Euler(0, 90, 0));
    rig.camera->AimAt({10, 100, 100});  // straight ahead of the world +z: left of the rig
    EXPECT_NEAR(rig.camera->yaw, -90, 1e-3f);
    EXPECT_NEAR(rig.camera->pitch, 45, 1e-3f);
    rig.camera->AimAt({-100, 0, 0});  // behind the rig
    // Straight behind is 180 either way round, so the sign is left open; the aim stops at the yaw
    // limit of 150, which this test does not set itself.
    EXPECT_FLOAT_EQ(std::abs(rig.camera->yaw), 150);
}

TEST_F(RigControls, Keys1And2AndTheWidgetMethodSwitchWeapons) {
    Key pressed = Key::Alpha2;
    // Taps the chosen key once and then clears it, so each value given to pressed makes a single
    // press.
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
    // The message switches at once, without a frame, and with two weapons the second call comes
    // back to the first.
    EXPECT_TRUE(rig.root->SendMessage("NextWeapon"));
    EXPECT_EQ(rig.inventory->wielded(), rig.gatlinggun);
    EXPECT_TRUE(rig.root->SendMessage("NextWeapon"));
    EXPECT_EQ(rig.inventory->wielded(), rig.machinegun);

    // With gameplay input off, the number key must leave the machinegun in hand.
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
    // Mount at (0, 3, 10) plus the seat offset (0, 1, 0).
    EXPECT_NEAR(glm::distance(rig.root->transform().position(), Vec3(0, 4, 10)), 0, 1e-4f);
    ship.transform().SetPositionAndRotation({100, 0, 0}, Euler(0, 90, 0));
    Run(1);
    // Turned by 90 degrees, the ship's +z points along world +x, so the 10 ahead becomes 100 + 10
    // = 110 in x, and the height stays 3 + 1.
    EXPECT_NEAR(glm::distance(rig.root->transform().position(), Vec3(110, 4, 0)), 0, 1e-4f);
    EXPECT_LT(Angle(rig.root->transform().forward(), Vec3(1, 0, 0)), 1e-3f);
}

}  // namespace
