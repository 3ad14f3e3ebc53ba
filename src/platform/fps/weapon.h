#pragma once

// One of the rig's guns ("3Machinegun", "4Gatlinggun"): its name, its capacity, and the shooter
// that holds its loaded ammunition and makes its shots. While it is wielded (its object active)
// it fires for as long as the rig's fire button is held.

#include "platform/core/behaviour.h"

#include <string>

namespace engine {

class RigInput;
class Shooter;

class Weapon : public Behaviour {
public:
    std::string weaponName;  // empty: the object's name
    int capacity = 1000;
    Ref<Shooter> shooter;  // none: the shooter on the same object

    const std::string& Name() const;
    // Rounds loaded now (0 without a shooter).
    int Ammo() const;
    // Whether it has no rounds to fire (never for a shooter of unlimited ammunition).
    bool IsEmpty() const;
    // Loads min(amount, capacity) rounds, replacing what was loaded; returns the new count.
    int Load(int amount);
    bool TryFire();
    Shooter* gun() const;

    void Describe(Fields& f) override;

protected:
    void OnFrame() override;

private:
    Ref<RigInput> rigInput_;
};

}  // namespace engine
