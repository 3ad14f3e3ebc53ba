#pragma once

// The weapons of a kit aircraft or turret mount: a list of launchers, one of them current.
// LaunchWeapon(index) makes that launcher current and fires it, as far as its own fire delay
// and ammunition allow; an index with no launcher does nothing at all.

#include "platform/core/behaviour.h"

#include <vector>

namespace engine {

class WeaponLauncher;

class WeaponController : public Behaviour {
public:
    std::vector<Ref<WeaponLauncher>> WeaponLists;
    int CurrentWeapon = 0;

    void LaunchWeapon(int index);
    // Makes the next launcher of the list current.
    void SwitchWeapon();
    WeaponLauncher* current() const;

    void Describe(Fields& f) override;
    static void DescribeMethods(MethodTable& m);
};

}  // namespace engine
