/*
 * Carries a camera across the borders of box volumes and checks when UnderWaterFX switches the
 * blur and the glow. SetUp builds a sea on layer 4 and a fog on layer 0. CrossTo moves the camera
 * and steps up to the frame of the trigger event, and the tests then step once more, because the
 * switch shows one frame after the event. A plain first frame lets the component start before
 * anything is crossed.
 */
#include "combat/under_water_fx.h"

#include "platform/base/log.h"
#include "platform/core/world.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/physics_body.h"
#include "platform/physics/sphere_collider.h"
#include "platform/render/blur_effect.h"
#include "platform/render/glow_effect.h"

#include <gtest/gtest.h>

#include <string>

using namespace engine;

namespace {

constexpr float kDt = 1.0f / 60.0f;

// Counts the trigger events the camera's sphere reports, so a test can tell the frame of one.
class TriggerCount : public Behaviour {
public:
    int events = 0;
    void OnTriggerEnter(Collider&) override { ++events; }
    void OnTriggerExit(Collider&) override { ++events; }
};

class UnderwaterTest : public ::testing::Test {
protected:
    // The effects begin disabled so that the component can be seen switching them on. Both boxes
    // measure 100 a side and are centred at y -50, so their tops lie at y 0; the sea covers x -50
    // to 50 and the fog x 150 to 250.
    void SetUp() override {
        GameObject& camera = world.CreateObject("Eye");
        camera.SetLayer(30);
        camera.transform().SetPosition(kAbove);
        blur = &camera.AddComponent<BlurEffect>();
        glow = &camera.AddComponent<GlowEffect>();
        blur->SetEnabled(false);
        glow->SetEnabled(false);
        sphere = &camera.AddComponent<SphereCollider>();
        body = &camera.AddComponent<PhysicsBody>();
        camera.AddComponent<game::UnderWaterFX>();
        triggers = &camera.AddComponent<TriggerCount>();
        eye = &camera.transform();
        Volume("Sea", 4, Vec3(0, -50, 0));
        Volume("Fog", 0, Vec3(200, -50, 0));
    }

    void Volume(const std::string& name, int layer, Vec3 centre) {
        GameObject& o = world.CreateObject(name);
        o.SetLayer(layer);
        o.transform().SetPosition(centre);
        o.AddComponent<BoxCollider>().size = Vec3(100, 100, 100);
    }

    // Moves the camera and steps until its sphere reports the crossing; returns whether the
    // effects changed already in that frame.
    bool CrossTo(Vec3 position) {
        eye->SetPosition(position);
        const int before = triggers->events;
        const bool blurBefore = blur->enabled();
        const bool glowBefore = glow->enabled();
        // The loop ends on the event, not after a fixed number of frames, so the return value
        // describes the very frame of the crossing. Ten frames without an event count as a
        // failure.
        for (int frame = 0; frame < 10 && triggers->events == before; ++frame) {
            world.StepFrame(kDt);
        }
        EXPECT_GT(triggers->events, before) << "no trigger event";
        return blur->enabled() != blurBefore || glow->enabled() != glowBefore;
    }

    static constexpr Vec3 kAbove{0, 5, 0};
    static constexpr Vec3 kUnder{0, -5, 0};

    World world;
    BlurEffect* blur = nullptr;
    GlowEffect* glow = nullptr;
    SphereCollider* sphere = nullptr;
    PhysicsBody* body = nullptr;
    TriggerCount* triggers = nullptr;
    Transform* eye = nullptr;
};

TEST_F(UnderwaterTest, StartsWithBothEffectsOnAGlowOfNothingAndATinyTriggerOnAKinematicBody) {
    world.StepFrame(kDt);
    EXPECT_TRUE(blur->enabled());
    EXPECT_TRUE(glow->enabled());
    EXPECT_EQ(glow->glowIntensity, 0);
    EXPECT_EQ(sphere->radius, 0.2f);
    EXPECT_TRUE(sphere->isTrigger);
    EXPECT_TRUE(body->isKinematic);
    // Above the water, and carried rather than falling.
    world.StepFrame(kDt);
    world.StepFrame(kDt);
    EXPECT_TRUE(blur->enabled());
    EXPECT_EQ(eye->position(), kAbove);
}

TEST_F(UnderwaterTest, LeavingAndEnteringTheWaterSwitchTheEffectsOneFrameLater) {
    world.StepFrame(kDt);
    ASSERT_FALSE(CrossTo(kUnder));  // entering with the effects on changes nothing
    world.StepFrame(kDt);
    EXPECT_TRUE(blur->enabled());

    // The capture starts after the camera went under, so the counts cover this exit alone.
    LogCapture log;
    EXPECT_FALSE(CrossTo(kAbove));
    EXPECT_EQ(log.Count("collide withSea"), 1);
    EXPECT_EQ(log.Count("b"), 1);
    world.StepFrame(kDt);
    EXPECT_FALSE(blur->enabled());
    EXPECT_FALSE(glow->enabled());

    EXPECT_FALSE(CrossTo(kUnder));
    world.StepFrame(kDt);
    EXPECT_TRUE(blur->enabled());
    EXPECT_TRUE(glow->enabled());
    EXPECT_EQ(glow->glowIntensity, 0);
}

TEST_F(UnderwaterTest, WithTheBlurOnGoingUnderLeavesAGlowThatWasOffAlone) {
    world.StepFrame(kDt);
    CrossTo(kUnder);
    world.StepFrame(kDt);
    CrossTo(kAbove);
    world.StepFrame(kDt);
    // Leaving the water turned both effects off, so now only the blur is on. Going under must then
    // leave the glow off, which shows that a blur already on is enough to skip both.
    blur->SetEnabled(true);  // something else switched the blur back on
    CrossTo(kUnder);
    world.StepFrame(kDt);
    EXPECT_TRUE(blur->enabled());
    EXPECT_FALSE(glow->enabled());
}

TEST_F(UnderwaterTest, VolumesOnOtherLayersChangeNothingButTheirExitsAreLogged) {
    world.StepFrame(kDt);
    CrossTo(kUnder);
    world.StepFrame(kDt);
    CrossTo(kAbove);
    world.StepFrame(kDt);
    ASSERT_FALSE(blur->enabled());

    LogCapture log;
    // As deep as kUnder, but at x 200, which is inside the fog and far outside the sea.
    const Vec3 inFog(200, -5, 0);
    CrossTo(inFog);
    world.StepFrame(kDt);
    EXPECT_FALSE(blur->enabled());
    CrossTo(kAbove);
    world.StepFrame(kDt);
    EXPECT_EQ(log.Count("collide withFog"), 1);
    EXPECT_EQ(log.Count("b"), 0);

    // The first half showed that entering fog does not switch the effects on. This half starts
    // with them on and shows that leaving it does not switch them off.
    blur->SetEnabled(true);
    glow->SetEnabled(true);
    CrossTo(inFog);
    CrossTo(kAbove);
    world.StepFrame(kDt);
    EXPECT_TRUE(blur->enabled());
    EXPECT_TRUE(glow->enabled());
}

}  // namespace
