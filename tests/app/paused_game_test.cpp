// While the game stands paused nothing new is made: the scene holds no more objects after a
// minute on the pause panel than when it paused (what was on its way stays where it was).

#include "in_process_run.h"

#include "../platform/core/temp_dir.h"

#include <gtest/gtest.h>

#include <string>

using testing_app::HeadlessRun;
using testing_core::TempDir;

namespace {

TEST(PausedGame, EveryLevelPausedForAMinuteHoldsNoMoreObjects) {
    for (const int level : {1, 2, 3, 4, 5}) {
        for (const int pausedAt : {10, 40}) {
            SCOPED_TRACE("level " + std::to_string(level) + " paused at " +
                         std::to_string(pausedAt) + " s");
            TempDir dir;
            app::RunOptions o = HeadlessRun(dir.path(), level);
            // Nobody shoots back: the enemies are all about, torpedoes running, and a level
            // lost by 40 s stands still behind its failure panel instead.
            o.seconds = pausedAt + 61.0;
            o.inputScript =
                dir.Write("pause.json", R"({ "events": [ { "at": )" + std::to_string(pausedAt) +
                                            R"(, "key": "Escape" } ] })")
                    .string();
            app::GameRunner runner(o);
            ASSERT_TRUE(runner.Start());
            engine::World& world = runner.world();
            while (world.clock().realtime() < pausedAt + 0.5f && runner.Step()) {
            }
            ASSERT_EQ(world.clock().timeScale(), 0.0f) << "paused, or lost";
            const std::size_t atPause = world.objectCount();
            while (runner.Step()) {
            }
            EXPECT_EQ(world.clock().timeScale(), 0.0f);
            EXPECT_LE(world.objectCount(), atPause);
            runner.Finish();
        }
    }
}

}  // namespace
