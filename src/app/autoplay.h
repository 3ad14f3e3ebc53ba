#pragma once

// The built-in gunner of --autoplay. Each frame it plays through the same input a player has:
// it swings the rig's aim toward the nearest enemy aircraft with the aim keys (leading it by
// its motion), holds "Fire1" while the aim is on it, and presses the menu and result buttons
// that lead on to the next level once they have been on screen for a moment.

#include "platform/core/math.h"
#include "platform/core/ref.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace app {

class Autoplay {
public:
    // Buttons it presses, by object name, first match first.
    static const std::vector<std::string>& ButtonsToPress();

    void Feed(engine::World& world);

private:
    void Aim(engine::World& world);
    void PressButtons(engine::World& world);

    struct Track {
        engine::Vec3 position{0};
        engine::Vec3 velocity{0};
    };
    std::unordered_map<std::uint64_t, Track> tracks_;
    std::string waitingFor_;
    float seenSince_ = 0;
};

}  // namespace app
