#pragma once

// Marks the middle of a battle area. A component that implements it is the centre the
// flight controller's autopilot circles when it has no centre object of its own.

namespace engine {

class BattleAreaMarker {
public:
    virtual ~BattleAreaMarker() = default;
};

}  // namespace engine
