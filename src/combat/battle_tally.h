#pragma once

// What the player's guns have done in a world since it began: rounds that struck an enemy
// aircraft and aircraft shot down. The run summary reports them.

#include "platform/core/world.h"

namespace game {

class BattleTally : public engine::System {
public:
    int roundsOnAircraft = 0;
    int aircraftDowned = 0;

    static BattleTally& Of(engine::World& world);
};

}  // namespace game
