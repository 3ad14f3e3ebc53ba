#pragma once

// Spins a multi-barrel gun's barrels about their axis while "Fire1" is held and lets them run
// down when it is released. The spin is an amount per frame; only its change follows the
// frame time, so the barrels keep turning while game time stands still.

#include "platform/core/behaviour.h"

namespace game {

class SpinMuzzle : public engine::Behaviour {
public:
    // Degrees per frame.
    float rotationSpeed = 0;

    void Describe(engine::Fields& f) override;

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    float rotationSpeedMax = 100;
};

}  // namespace game
