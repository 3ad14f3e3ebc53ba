#pragma once

// Moves its object along its nose at 50 units a second, for ever. The world-space nose
// direction is applied as a local offset, so a turned object's path is turned twice.

#include "platform/core/behaviour.h"

namespace game {

class deadforward : public engine::Behaviour {
protected:
    void OnFrame() override;
};

}  // namespace game
