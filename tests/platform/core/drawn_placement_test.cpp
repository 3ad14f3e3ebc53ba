// What is drawn between two ticks: placements that moved in the last tick are drawn part of
// the way from where it found them, down the chain of parents; new, pooled and jumped ones are
// drawn where they are, and the simulation's placements stay as the ticks left them.

#include "platform/core/behaviour.h"
#include "platform/core/blueprint.h"
#include "platform/core/world.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

constexpr float kNear = 1e-4f;

// Moves its object sixty units a second along x.
class Glide : public Behaviour {
protected:
    void OnFrame() override { transform().Translate(Vec3(60 * deltaTime(), 0, 0), Space::World); }
};

// Takes a round from its template's pool in its frame step when told, and moves it on at once.
class Launcher : public Behaviour {
public:
    Template round;
    Vec3 at{0};
    bool fire = false;
    GameObject* made = nullptr;

protected:
    void OnFrame() override {
        if (fire) {
            made = world().ClonePooled(round, at, Identity());
            made->transform().SetPosition(at + Vec3(1, 0, 0));
            fire = false;
        }
    }
};

Vec3 DrawnAt(World& world, const Transform& t) {
    return t.drawn(world.clock().tickCount(), world.clock().interpolation()).position();
}

TEST(DrawnPlacement, WhatMovedInTheLastTickIsDrawnBetweenAndTheRestWhereItIs) {
    World world;
    GameObject& glider = world.CreateObject("glider");
    glider.AddComponent<Glide>();
    GameObject& rider = world.CreateObject("rider");
    rider.transform().SetParent(&glider.transform());
    rider.transform().SetLocalPosition(Vec3(0, 2, 0));
    GameObject& still = world.CreateObject("still");
    still.transform().SetPosition(Vec3(5, 0, 0));

    world.StepFrame(Clock::kTick);      // the first tick: x 0 to 1
    world.StepFrame(Clock::kTick);      // x 1 to 2
    world.StepFrame(Clock::kTick / 4);  // a quarter of the next tick, which has not run
    EXPECT_NEAR(world.clock().interpolation(), 0.25f, kNear);
    EXPECT_NEAR(glm::distance(DrawnAt(world, glider.transform()), Vec3(1.25f, 0, 0)), 0, kNear);
    EXPECT_NEAR(glm::distance(DrawnAt(world, rider.transform()), Vec3(1.25f, 2, 0)), 0, kNear);
    EXPECT_EQ(DrawnAt(world, still.transform()), Vec3(5, 0, 0));
    EXPECT_EQ(glider.transform().position(), Vec3(2, 0, 0));  // the simulation is untouched

    // Paused: ticks run, nothing moves, all is drawn where it stands.
    world.clock().SetTimeScale(0);
    world.StepFrame(Clock::kTick);
    world.StepFrame(Clock::kTick / 2);
    EXPECT_EQ(DrawnAt(world, glider.transform()), glider.transform().position());
    EXPECT_NEAR(glider.transform().position().x, 2, kNear);
}

TEST(DrawnPlacement, PlacementsNewOrOutOfAPoolInATickAreDrawnWhereTheyAre) {
    World world;
    auto blueprint = std::make_shared<Blueprint>("round");
    blueprint->AddObject("round").transform().SetPosition(Vec3(-50, 0, 0));
    auto& launcher = world.CreateObject("gun").AddComponent<Launcher>();
    launcher.round = blueprint;
    world.StepFrame(Clock::kTick);

    // Made in a tick and moved on in it: no streak from the template's place.
    launcher.at = Vec3(10, 0, 0);
    launcher.fire = true;
    world.StepFrame(Clock::kTick);
    world.StepFrame(Clock::kTick / 2);
    ASSERT_TRUE(launcher.made);
    EXPECT_EQ(DrawnAt(world, launcher.made->transform()), Vec3(11, 0, 0));

    // Back to its pool and out again elsewhere: not drawn from its old place.
    world.Destroy(*launcher.made);
    world.StepFrame(Clock::kTick / 2);
    ASSERT_EQ(world.pooledCount(blueprint), 1u);
    launcher.at = Vec3(-10, 0, 0);
    launcher.fire = true;
    world.StepFrame(Clock::kTick);
    world.StepFrame(Clock::kTick / 2);
    EXPECT_EQ(world.pooledCount(blueprint), 0u);
    EXPECT_EQ(DrawnAt(world, launcher.made->transform()), Vec3(-9, 0, 0));
}

}  // namespace
