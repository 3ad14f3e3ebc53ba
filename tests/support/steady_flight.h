#pragma once

// A test behaviour that moves its object at a steady velocity, as an aircraft on a straight leg.

#include "platform/core/behaviour.h"

namespace testing_support {

class SteadyFlight : public engine::Behaviour {
public:
    engine::Vec3 velocity{0};

protected:
    void OnFrame() override {
        transform().SetPosition(transform().position() + velocity * deltaTime());
    }
};

}  // namespace testing_support
