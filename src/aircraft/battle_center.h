#pragma once

// Marks the middle of a level's battle area; the bombers' autopilot flies around it.

#include "platform/core/behaviour.h"
#include "platform/flight/battle_area_marker.h"

namespace game {

class BattleCenter : public engine::Behaviour, public engine::BattleAreaMarker {
public:
    bool FixedFloor = true;

    void Describe(engine::Fields& f) override;
};

}  // namespace game
