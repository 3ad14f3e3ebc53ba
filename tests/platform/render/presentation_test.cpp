/*
 * Installs a presentation without a window and checks that it sets the screen size, and that
 * asking for a screenshot fails with one log line, both there and in a world with no presentation.
 */
#include "platform/render/presentation.h"
#include "platform/base/log.h"
#include "platform/core/world.h"
#include "platform/render/null_presentation.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

TEST(Presentation, HeadlessSetsTheScreenAndSavesNoPicture) {
    World world;
    PresentationOptions options;
    options.width = 1024;
    options.height = 600;
    EXPECT_TRUE(InstallPresentation(world, options));
    EXPECT_EQ(world.screen().width, 1024);
    EXPECT_EQ(world.screen().height, 600);
    EXPECT_NE(world.FindSystem<NullPresentation>(), nullptr);
    world.StepFrame(1.0f / 60.0f);
    // Starts after the setup and the frame, so that their log lines don't count.
    LogCapture log;
    EXPECT_FALSE(SaveScreenshot(world, "never.png"));
    EXPECT_EQ(log.lines().size(), 1u);
}

TEST(Presentation, AWorldWithoutOneSavesNoPicture) {
    World world;
    LogCapture log;
    EXPECT_FALSE(SaveScreenshot(world, "never.png"));
    EXPECT_EQ(log.lines().size(), 1u);
}

}  // namespace
