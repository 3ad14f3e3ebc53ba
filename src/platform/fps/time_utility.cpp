/*
 * Passes the time scale straight to and from the world's clock, keeping no copy here.
 */
#include "platform/fps/time_utility.h"

#include "platform/core/world.h"

namespace engine {

void TimeUtility::SetTimeScale(World& world, float scale) {
    world.clock().SetTimeScale(scale);
}

float TimeUtility::TimeScale(const World& world) {
    return world.clock().timeScale();
}

}  // namespace engine
