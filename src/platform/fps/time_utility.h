#pragma once

// The game's time scale: 1 is normal speed, 0 stops game time, waits, timers and physics.

namespace engine {

class World;

class TimeUtility {
public:
    static void SetTimeScale(World& world, float scale);
    static float TimeScale(const World& world);
};

}  // namespace engine
