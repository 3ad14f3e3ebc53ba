/*
 * Checks that firing and losing health tilt the view upward while the aim stays put. The fixture
 * hangs an eye object with the kick component under the rig's camera, so the eye's forward against
 * the camera's aim direction shows the kick alone. Each test feeds keys and lowers health, steps
 * frames, then reads that angle and the kick's offset.
 */
#include "rig_fixture.h"

#include "platform/fps/view_kick.h"

#include <gtest/gtest.h>

using namespace engine;
using testing_fps::Feed;
using testing_fps::MakeRig;
using testing_fps::Rig;

namespace {

constexpr float kDt = 1.0f / 60.0f;

class ViewKicks : public ::testing::Test {
protected:
    ViewKicks() {
        GameObject& eye = world.CreateObject("Eye");
        eye.transform().SetParent(&rig.camera->transform(), false);
        kick = &eye.AddComponent<ViewKick>();
        world.StepFrame(kDt);
    }
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) {
            world.StepFrame(kDt);
        }
    }
    // Degrees the eye looks above the aim.
    float Raised() const {
        const Vec3 eye = kick->transform().forward();
        const Vec3 aim = rig.camera->aimDirection();
        // Each forward's y is the sine of its elevation; the clamp keeps a rounding error just
        // past 1 from turning asin into NaN.
        return glm::degrees(std::asin(glm::clamp(eye.y, -1.0f, 1.0f)) -
                            std::asin(glm::clamp(aim.y, -1.0f, 1.0f)));
    }

    World world;
    // Built from the world, so it has to be declared after it.
    Rig rig = MakeRig(world);
    ViewKick* kick = nullptr;
};

TEST_F(ViewKicks, FiringAndHitsRaiseTheViewNotTheAimAndItSpringsBack) {
    rig.hub->SetWeaponByName.Try("4Gatlinggun");
    const Vec3 aim = rig.camera->aimDirection();
    Feed(world, [](Input& in) { in.SetKey(Key::LeftControl, true); });
    Run(6);
    EXPECT_GT(Raised(), 0.05f);
    EXPECT_LE(glm::length(kick->offset()), kick->maxKick + 1e-4f);
    EXPECT_LT(glm::length(rig.camera->aimDirection() - aim), 1e-5f);

    Feed(world, [](Input& in) { in.SetKey(Key::LeftControl, false); });
    Run(60);
    EXPECT_LT(std::abs(Raised()), 0.01f);

    rig.hub->Health.Set(rig.hub->Health.Get() - 20);
    Run(1);
    EXPECT_GT(Raised(), 1.5f);
    EXPECT_LE(glm::length(kick->offset()), kick->maxKick + 1e-4f);
}

TEST_F(ViewKicks, ReducedMotionNeverMovesTheView) {
    kick->reduced = true;
    rig.hub->SetWeaponByName.Try("4Gatlinggun");
    Feed(world, [](Input& in) { in.SetKey(Key::LeftControl, true); });
    Run(6);
    rig.hub->Health.Set(rig.hub->Health.Get() - 20);
    Run(1);
    // Compared exactly: reduced motion must leave no remainder at all, not just a small one.
    EXPECT_EQ(kick->offset(), Vec2(0));
    EXPECT_FLOAT_EQ(Raised(), 0);
}

}  // namespace
