#pragma once

// A placeholder behaviour that aircraft templates carry; it does nothing.

#include "platform/core/behaviour.h"

namespace game {

class Plane_AI : public engine::Behaviour {
protected:
    void OnStart() override;
    void OnFrame() override;
};

}  // namespace game
