#pragma once

// Spins rotor or propeller parts about one of their own axes at propellerRPM degrees a
// second, every frame while enabled.

#include "platform/core/behaviour.h"

#include <cstdint>
#include <vector>

namespace game {

class SpinRotors : public engine::Behaviour {
public:
    enum class RotorAxis : std::int32_t { None = 0, Forward = 1, Upward = 2, Sideward = 3 };

    std::vector<engine::Ref<engine::Transform>> forwardPropellers;
    RotorAxis rotorAxis = RotorAxis::Forward;
    // Degrees per second.
    float propellerRPM = 500;

    virtual void SpinPropeller();

    void Describe(engine::Fields& f) override;

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    engine::Vec3 propelAxis{0, 0, 1};
};

}  // namespace game
