#pragma once

// The enemy helicopter's pilot. It adds nothing to the flight state machine: the rotors and
// the turret on a helicopter's template do the visible work.

#include "aircraft/enemy_air.h"

namespace game {

class AI_Chopper : public EnemyAir {
protected:
    void OnStart() override;
    void OnFrame() override;
};

}  // namespace game
