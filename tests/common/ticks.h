#pragma once

// Runs a world for a stretch of time in frames of one tick each, so every behaviour takes as
// many frame steps as the time holds (a drawn frame longer than a tick would run at most four).

#include "platform/core/world.h"
#include "platform/time/clock.h"

#include <cmath>

namespace testing_common {

// Ticks in `seconds`, rounded to the nearest.
inline int TicksIn(double seconds) {
    return static_cast<int>(std::lround(seconds / engine::Clock::kTick));
}

inline void RunTicks(engine::World& world, int ticks) {
    for (int i = 0; i < ticks; ++i) {
        world.StepFrame(engine::Clock::kTick);
    }
}

inline void RunSeconds(engine::World& world, double seconds) {
    RunTicks(world, TicksIn(seconds));
}

// One tick whose frame steps see a frame time of `seconds` (the time scale stretches it), for
// behaviours whose one step of a given length is under test.
inline void OneStepOf(engine::World& world, double seconds) {
    engine::Clock& clock = world.clock();
    const float scale = clock.timeScale();
    clock.SetTimeScale(static_cast<float>(seconds / engine::Clock::kTick));
    world.StepFrame(engine::Clock::kTick);
    clock.SetTimeScale(scale);
}

}  // namespace testing_common
