/*
 * Checks the camera's mapping between world points and screen pixels, in both directions, and the
 * choice of the main camera. A table of poses and points has expected pixels derived from the
 * field of view and the screen's shape. A round trip from pixel to ray and back covers tilted
 * cameras, where no such numbers are written out.
 */
#include "platform/render/camera.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace engine;

namespace {

// One row of the table: a camera pose, a world point and the screen position it must land on.
struct Projection {
    const char* what;
    Vec3 cameraPosition;
    Vec3 cameraEuler;
    Vec3 point;
    Vec3 expected;  // pixels from the bottom left, depth along the view
};

// Screen 800 x 480, vertical field of view 60: at depth d the screen is 2 d tan 30 high.
const float kHalfHeight = std::tan(glm::radians(30.0f));
// Pixels are square, so the width follows from the height: at depth 1, 0.577 * 800 / 480 = 0.962.
const float kHalfWidth = kHalfHeight * 800.0f / 480.0f;

class CameraProjection : public ::testing::TestWithParam<Projection> {};

TEST_P(CameraProjection, PutsKnownPointsOnKnownPixels) {
    const Projection& p = GetParam();
    // The screen size is not set here, so the expected pixels rest on the world's default of 800 x
    // 480.
    World world;
    GameObject& eye = world.CreateObject("eye");
    eye.transform().SetPosition(p.cameraPosition);
    eye.transform().SetEulerAngles(p.cameraEuler);
    Camera& camera = eye.AddComponent<Camera>();
    const Vec3 screen = camera.WorldToScreenPoint(p.point);
    EXPECT_NEAR(screen.x, p.expected.x, 1e-2) << p.what;
    EXPECT_NEAR(screen.y, p.expected.y, 1e-2) << p.what;
    EXPECT_NEAR(screen.z, p.expected.z, 1e-3) << p.what;
}

// Behind the camera the division by a negative depth flips the side: 5 half widths at depth -10
// give -0.5, so x = 400 - 0.5 * 400 = 200. A negative pitch looks up, and a yaw of 90 looks along
// +x with +z on the left.
INSTANTIATE_TEST_SUITE_P(
    KnownCamera, CameraProjection,
    ::testing::Values(
        Projection{
            "straight ahead is the centre", {0, 0, 0}, {0, 0, 0}, {0, 0, 10}, {400, 240, 10}},
        Projection{"right edge", {0, 0, 0}, {0, 0, 0}, {10 * kHalfWidth, 0, 10}, {800, 240, 10}},
        Projection{"top edge", {0, 0, 0}, {0, 0, 0}, {0, 10 * kHalfHeight, 10}, {400, 480, 10}},
        Projection{"bottom left corner",
                   {0, 0, 0},
                   {0, 0, 0},
                   {-20 * kHalfWidth, -20 * kHalfHeight, 20},
                   {0, 0, 20}},
        Projection{"behind the camera: negative depth, mirrored",
                   {0, 0, 0},
                   {0, 0, 0},
                   {5 * kHalfWidth, 0, -10},
                   {200, 240, -10}},
        Projection{"camera moved: only the offset counts",
                   {100, 50, -30},
                   {0, 0, 0},
                   {100, 50 + 4 * kHalfHeight, -26},
                   {400, 480, 4}},
        Projection{"camera turned toward +x", {0, 0, 0}, {0, 90, 0}, {10, 0, 0}, {400, 240, 10}},
        Projection{"camera turned toward +x, point to its left",
                   {0, 0, 0},
                   {0, 90, 0},
                   {10, 0, 10 * kHalfWidth},
                   {0, 240, 10}},
        Projection{"camera pitched up 30 degrees looks at the rising line",
                   {0, 0, 0},
                   {-30, 0, 0},
                   {0, 5, 5 * std::sqrt(3.0f)},
                   {400, 240, 10}}),
    [](const ::testing::TestParamInfo<Projection>& param) {
        // Test names may hold only letters, digits and underscores, so the index stands in for the
        // text in what.
        return "case" + std::to_string(param.index);
    });

TEST(Camera, ScreenSizeFollowsTheWorldScreen) {
    World world;
    world.screen() = {1600, 960};
    Camera& camera = world.CreateObject("eye").AddComponent<Camera>();
    // 1600 x 960 has the same shape as 800 x 480, so the constants still mark the top right
    // corner.
    const Vec3 p = camera.WorldToScreenPoint({10 * kHalfWidth, 10 * kHalfHeight, 10});
    EXPECT_NEAR(p.x, 1600, 1e-2);
    EXPECT_NEAR(p.y, 960, 1e-2);
}

TEST(Camera, RayThroughAPixelProjectsBackOntoIt) {
    World world;
    GameObject& eye = world.CreateObject("eye");
    eye.transform().SetPosition({3, 8, -2});
    eye.transform().SetEulerAngles({-12, 40, 0});
    Camera& camera = eye.AddComponent<Camera>();
    for (Vec2 pixel : {Vec2(400, 240), Vec2(10, 470), Vec2(790, 5)}) {
        const ViewRay ray = camera.ScreenPointToRay(pixel);
        // Any distance along the ray must fall on the same pixel; 75 is just one.
        const Vec3 back = camera.WorldToScreenPoint(ray.origin + ray.direction * 75.0f);
        EXPECT_NEAR(back.x, pixel.x, 1e-2);
        EXPECT_NEAR(back.y, pixel.y, 1e-2);
    }
    // The middle pixel looks straight ahead. A dot product of 1 also needs the direction to have
    // unit length.
    EXPECT_NEAR(glm::dot(camera.ScreenPointToRay({400, 240}).direction, eye.transform().forward()),
                1, 1e-5);
}

TEST(Camera, MainPrefersTheEnabledCameraTaggedMainCamera) {
    World world;
    Camera& first = world.CreateObject("first").AddComponent<Camera>();
    GameObject& tagged = world.CreateObject("main");
    tagged.SetTag("MainCamera");
    Camera& main = tagged.AddComponent<Camera>();
    EXPECT_EQ(Camera::Main(world), &main);
    main.SetEnabled(false);
    EXPECT_EQ(Camera::Main(world), &first);
    first.SetEnabled(false);
    EXPECT_EQ(Camera::Main(world), nullptr);
    // Enabled again, but on an inactive object, the tagged camera still does not count.
    main.SetEnabled(true);
    tagged.SetActive(false);
    EXPECT_EQ(Camera::Main(world), nullptr);
}

}  // namespace
