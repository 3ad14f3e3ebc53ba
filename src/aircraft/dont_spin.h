#pragma once

// Rewrites its object's orientation whenever the z component of its quaternion is not zero:
// z and w are dropped, x and y kept (then normalised). A pure turn about z would leave no
// orientation at all, so such an orientation is left as it is.

#include "platform/core/behaviour.h"

namespace game {

class DontSpin : public engine::Behaviour {
protected:
    void OnFrame() override;
};

}  // namespace game
