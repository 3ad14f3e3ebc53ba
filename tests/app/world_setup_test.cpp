// The game's world gets every system when it is set up: playing a level makes none later.

#include "in_process_run.h"

#include "app/game_runner.h"
#include "combat/hit_notices.h"
#include "mission/global_setting_info.h"

#include "../platform/core/temp_dir.h"

#include "platform/audio/audio_system.h"
#include "platform/core/world.h"
#include "platform/files/prefs.h"
#include "platform/gui/gui.h"
#include "platform/physics/physics_world.h"
#include "platform/render/draw_detail.h"
#include "platform/render/presentation_system.h"

#include <gtest/gtest.h>

namespace {

TEST(WorldSetup, APlayedLevelNeedsNoSystemBeyondThoseOfTheSetUp) {
    game::GlobalSettingInfo::ResetForNewRun();
    testing_core::TempDir dir;
    app::RunOptions options = testing_app::HeadlessRun(dir.path(), 1);
    options.autoplay = true;
    app::GameRunner runner(options);
    ASSERT_TRUE(runner.Start());
    engine::World& world = runner.world();
    EXPECT_NE(world.FindSystem<engine::PhysicsWorld>(), nullptr);
    EXPECT_NE(world.FindSystem<engine::Gui>(), nullptr);
    EXPECT_NE(world.FindSystem<engine::PresentationSystem>(), nullptr);
    EXPECT_NE(world.FindSystem<engine::DrawDetail>(), nullptr);
    EXPECT_NE(world.FindSystem<engine::AudioSystem>(), nullptr);
    EXPECT_NE(world.FindSystem<game::HitNotices>(), nullptr);
    // Taken after Start and before the first step, this count is the baseline for the last check,
    // so a system made on first use during play would raise the count above it.
    const std::size_t made = world.systemCount();

    // At most 2400 steps, which is 40 s at 60 frames a second; the loop ends earlier if Step
    // reports that the run is over.
    for (int frame = 0; frame < 60 * 40 && runner.Step(); ++frame) {
    }
    // Without a hit on an aircraft the combat code would hardly have run, and an unchanged count
    // would prove little.
    EXPECT_GT(game::HitNotices::Of(world).roundsOnAircraft(), 0) << "the level saw no fighting";
    EXPECT_EQ(world.systemCount(), made);
    engine::Prefs::Instance().OpenInMemory();
}

}  // namespace
