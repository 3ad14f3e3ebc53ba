/*
 * Runs a world at chosen frame times and watches how the scene scale reacts. In automatic mode,
 * slow frames lower it in steps of 0.1 and quick ones raise it again after a longer wait; with
 * automatic left alone, the scale set by hand stays.
 */
#include "platform/render/draw_detail.h"
#include "platform/core/world.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Time adds up in floats, so the number of frames may be off by one; the tests run half a second
// or more past each threshold to allow for that.
void Frames(World& world, float frameTime, float seconds) {
    for (float t = 0; t < seconds; t += frameTime) {
        world.StepFrame(frameTime);
    }
}

TEST(DrawDetail, AutomaticLowersTheViewWhileFramesAreSlowAndStopsAtItsFloor) {
    World world;
    DrawDetail& detail = DrawDetail::Of(world);
    detail.automatic = true;
    Frames(world, 1.0f / 60, 5);
    EXPECT_FLOAT_EQ(detail.sceneScale, 1);  // quick frames leave full resolution alone
    Frames(world, 1.0f / 30, 2.5f);
    EXPECT_NEAR(detail.sceneScale, 0.9f, 1e-4);  // one step after two slow seconds
    Frames(world, 1.0f / 30, 30);
    EXPECT_NEAR(detail.sceneScale, DrawDetail::kLowestAutomaticScale, 1e-4);
}

TEST(DrawDetail, AutomaticStepsUpAfterQuickFramesAndWaitsLongerOnceAStepUpProvedTooMuch) {
    World world;
    DrawDetail& detail = DrawDetail::Of(world);
    detail.automatic = true;
    // Two steps of two slow seconds each fit into 4.5 s: 1 - 0.2 = 0.8.
    Frames(world, 1.0f / 30, 4.5f);
    EXPECT_NEAR(detail.sceneScale, 0.8f, 1e-4);
    Frames(world, 1.0f / 60, 9);
    EXPECT_NEAR(detail.sceneScale, 0.9f, 1e-4);  // up after 8 quick seconds
    Frames(world, 1.0f / 30, 2.5f);
    EXPECT_NEAR(detail.sceneScale, 0.8f, 1e-4);  // too much: down again at once
    Frames(world, 1.0f / 60, 9);
    EXPECT_NEAR(detail.sceneScale, 0.8f, 1e-4);  // the next try waits 16 s
    // Together with the 9 s before, this makes 17 quick seconds, past the 16.
    Frames(world, 1.0f / 60, 8);
    EXPECT_NEAR(detail.sceneScale, 0.9f, 1e-4);
}

TEST(DrawDetail, ByHandTheChosenResolutionStaysHoweverSlowTheFrames) {
    World world;
    DrawDetail& detail = DrawDetail::Of(world);
    detail.sceneScale = 0.8f;
    Frames(world, 1.0f / 20, 10);
    EXPECT_FLOAT_EQ(detail.sceneScale, 0.8f);
}

}  // namespace
