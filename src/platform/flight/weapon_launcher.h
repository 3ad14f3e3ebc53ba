#pragma once

// One launcher of a weapon controller (a gun pod, a bomb bay, a rocket rail). It is a shooter:
// its projectile is the round template, its fire delay the firing interval, and it holds its
// own ammunition; Shoot is the shooter's fire attempt.

#include "platform/fps/shooter.h"

namespace engine {

class WeaponLauncher : public Shooter {
public:
    WeaponLauncher();

    bool Shoot() { return TryFire(); }
};

}  // namespace engine
