/*
 * Checks which manager MissionState reports as missions are published and removed. A level answers
 * both lookups, while a menu published later takes over the scene lookup only.
 */
#include "common/fake_mission.h"

#include "platform/core/world.h"

#include <gtest/gtest.h>

using engine::World;
using game::MissionState;
using testing_common::FakeMission;

namespace {

TEST(MissionState, TheLevelInPlayIsTheMissionAndTheMenuOnlyTheScene) {
    World world;
    EXPECT_EQ(MissionState::InLevel(), nullptr);
    EXPECT_EQ(MissionState::InScene(), nullptr);

    auto& level = world.CreateObject("Level").AddComponent<FakeMission>();
    level.PublishAsLevel();
    EXPECT_EQ(MissionState::InLevel(), &level);
    EXPECT_EQ(MissionState::InScene(), &level);

    auto& menu = world.CreateObject("Menu").AddComponent<FakeMission>();
    menu.PublishAsMenu();
    EXPECT_EQ(MissionState::InLevel(), &level);
    EXPECT_EQ(MissionState::InScene(), &menu);
}

TEST(MissionState, ARemovedManagerIsNoLongerPublished) {
    World world;
    engine::GameObject& object = world.CreateObject("Level");
    object.AddComponent<FakeMission>().PublishAsLevel();
    // The lookups are read after a frame has been stepped, and by then neither may still point at
    // the destroyed component.
    world.Destroy(object);
    world.StepFrame(0.02f);
    EXPECT_EQ(MissionState::InLevel(), nullptr);
    EXPECT_EQ(MissionState::InScene(), nullptr);
}

}  // namespace
