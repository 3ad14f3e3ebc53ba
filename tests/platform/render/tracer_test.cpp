// A round's tracer: hidden near the gun, then a streak trailing the round along its path.

#include "platform/core/world.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/tracer_streak.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

constexpr float kDt = 1.0f / 60.0f;

class TracerTest : public ::testing::Test {
protected:
    TracerTest() {
        GameObject& eye = world.CreateObject("Eye");
        eye.SetTag("MainCamera");
        eye.AddComponent<Camera>();
        // A round fired from beside the eye, up and to the right, as the rig's guns do.
        round = &world.CreateObject("Round");
        round->transform().SetPositionAndRotation(kStart, LookRotation(kPath));
        GameObject& tracer = world.CreateObject("Tracer");
        tracer.transform().SetParent(&round->transform(), false);
        tracer.transform().SetLocalRotation(Euler(90, 0, 0));
        renderer = &tracer.AddComponent<MeshRenderer>();
        renderer->shape = Shape::Cylinder;
        renderer->SetEnabled(false);
        streak = &tracer.AddComponent<TracerStreak>();
    }
    // Moves the round `units` along its path, one frame.
    void Fly(float units) {
        round->transform().SetPosition(round->transform().position() + kPath * units);
        world.StepFrame(kDt);
    }
    // The streak's two ends in the world: where the shape's axis begins and ends.
    Vec3 End(float y) const { return Vec3(renderer->localToWorld() * glm::vec4(0, y, 0, 1)); }

    const Vec3 kStart{0.4f, -0.3f, 1.5f};
    const Vec3 kPath = glm::normalize(Vec3(0.2f, 0.3f, 1));
    World world;
    GameObject* round = nullptr;
    MeshRenderer* renderer = nullptr;
    TracerStreak* streak = nullptr;
};

TEST_F(TracerTest, NothingShowsNearTheGunThenAStreakTrailsTheRoundAlongItsPath) {
    world.StepFrame(kDt);
    for (int frame = 0; frame < 2; ++frame) {
        Fly(7);
        EXPECT_FALSE(renderer->enabled()) << "within " << streak->showAfter << " units of the gun";
    }
    float before = 0;
    for (int frame = 0; frame < 40; ++frame) {
        Fly(7);
        ASSERT_TRUE(renderer->enabled());
        const Vec3 roundAt = round->transform().position();
        const Vec3 front = End(0.5f);
        const Vec3 back = End(-0.5f);
        // Which end is which depends on the shape's own axis; the streak lies on the path,
        // from the round back toward the gun, never reaching nearer the gun than the limit.
        const Vec3 head = glm::length(front - roundAt) < glm::length(back - roundAt) ? front : back;
        const Vec3 tail = head == front ? back : front;
        EXPECT_LT(glm::length(head - roundAt), 1e-3f);
        EXPECT_LT(glm::length(glm::cross(tail - kStart, kPath)), 1e-2f) << "off the path";
        EXPECT_LT(glm::dot(tail - roundAt, kPath), 0) << "the streak trails the round";
        EXPECT_GE(glm::length(tail - kStart), streak->showAfter - 1e-3f);
        const float length = glm::length(head - tail);
        EXPECT_GE(length, before - 1e-3f) << "it grows, or keeps its length";
        before = length;
    }
    // Far off it keeps its share of the screen: as long as the distance times the factor.
    const float far = glm::length(round->transform().position());
    EXPECT_NEAR(before, std::max(streak->length, far * streak->lengthPerUnit), 0.05f);
    EXPECT_NEAR(renderer->size.x, std::max(streak->width, far * streak->widthPerUnit), 1e-3f);
}

}  // namespace
