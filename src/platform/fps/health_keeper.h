#pragma once

// Whatever keeps the player's health on the rig's object. The rig's event hub reads and writes
// `Health` through it; a rig without one keeps a plain value in the hub.

namespace engine {

class HealthKeeper {
public:
    virtual ~HealthKeeper() = default;
    virtual float CurrentHealth() = 0;
    virtual void SetCurrentHealth(float health) = 0;
};

}  // namespace engine
