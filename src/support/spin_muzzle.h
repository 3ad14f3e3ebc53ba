#pragma once

// Spins a multi-barrel gun's barrels about their axis while "Fire1" is held and lets them run
// down when it is released. On a player rig "Fire1" is the rig's fire control (so a drag that
// aims does not spin them); elsewhere it is the input's. The spin is an amount per frame; only
// its change follows the frame time, so the barrels keep turning while game time stands still.

#include "platform/core/behaviour.h"

namespace engine {
class RigInput;
}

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
    bool FireHeld();

    float rotationSpeedMax = 100;
    engine::Ref<engine::RigInput> rigInput_;
};

}  // namespace game
