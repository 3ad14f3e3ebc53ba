/*
 * Builds small worlds object by object to check how a FollowCamera finds its target and switches
 * views, and which target an Indicator picks. The chase test steps the world so the camera can
 * find its target and settle behind it. The switching and indicator tests run no frame: they call
 * the component directly and read the result at once.
 */
#include "platform/flight/follow_camera.h"
#include "platform/core/world.h"
#include "platform/flight/indicator.h"
#include "platform/flight/player_marker.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

constexpr float kDt = 1.0f / 60.0f;

class PlayerPlane : public Behaviour, public PlayerMarker {};

TEST(FollowCamera, TakesThePlayersAircraftWhenItHasNoTarget) {
    World world;
    GameObject& other = world.CreateObject("Enemy");
    other.transform().SetPosition({500, 0, 0});
    GameObject& player = world.CreateObject("Player");
    player.AddComponent<PlayerPlane>();
    player.transform().SetPosition({0, 100, 0});
    GameObject& chase = world.CreateObject("Chase");
    auto& follow = chase.AddComponent<FollowCamera>();
    // 240 frames are 4 s, time for the chase to settle. The player at height 100 faces +z, so the
    // expected rest point is 5 above and 20 behind it: (0, 105, -20).
    for (int i = 0; i < 240; ++i) {
        world.StepFrame(kDt);
    }
    ASSERT_TRUE(follow.target);
    EXPECT_EQ(&follow.target->object(), &player);
    EXPECT_NEAR(glm::distance(chase.transform().position(), Vec3(0, 105, -20)), 0, 0.1f);
    EXPECT_LT(Angle(chase.transform().forward(), Normalized(Vec3(0, -5, 20))), 0.5f);
}

TEST(FollowCamera, AddCameraAppendsAndSwitchingShowsOneCameraAtATime) {
    World world;
    auto& follow = world.CreateObject("Chase").AddComponent<FollowCamera>();
    GameObject& a = world.CreateObject("ChaseView");
    GameObject& b = world.CreateObject("Cockpit1");
    GameObject& c = world.CreateObject("Cockpit3");
    follow.Cameras.emplace_back(a);
    follow.AddCamera(&b);
    follow.AddCamera(&c);
    ASSERT_EQ(follow.Cameras.size(), 3u);
    EXPECT_EQ(follow.Cameras[1].get(), &b);
    EXPECT_EQ(follow.Cameras[2].get(), &c);
    // One switch moves from entry 0 to entry 1, and the entries on both sides of it must end up
    // inactive.
    follow.SwitchCamera();
    EXPECT_FALSE(a.activeSelf());
    EXPECT_TRUE(b.activeSelf());
    EXPECT_FALSE(c.activeSelf());
}

TEST(Indicator, MarksTheNearestTargetAhead) {
    World world;
    GameObject& plane = world.CreateObject("Plane");
    auto& indicator = plane.AddComponent<Indicator>();
    // The first place is the closest at 50, but lies behind the plane. Of those ahead, (10, 0,
    // 120) is about 120.4 away and beats 300. Once it is inactive it no longer counts, and 300 is
    // next.
    const Vec3 places[] = {{0, 0, -50}, {0, 0, 300}, {10, 0, 120}, {0, 0, 5000}};
    std::vector<GameObject*> enemies;
    for (Vec3 p : places) {
        GameObject& e = world.CreateObject("Enemy");
        e.SetTag("Enemy");
        e.transform().SetPosition(p);
        enemies.push_back(&e);
    }
    EXPECT_EQ(indicator.NearestTarget(), enemies[2]);
    enemies[2]->SetActive(false);
    EXPECT_EQ(indicator.NearestTarget(), enemies[1]);
}

}  // namespace
