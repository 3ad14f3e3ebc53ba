/*
 * Keeps the current index and passes shots on to the launcher it selects.
 */
#include "platform/flight/weapon_controller.h"

#include "platform/flight/weapon_launcher.h"

namespace engine {

void WeaponController::LaunchWeapon(int index) {
    // Checked before CurrentWeapon changes, so a bad index leaves the selection alone.
    if (index < 0 || index >= static_cast<int>(WeaponLists.size()) || !WeaponLists[index]) {
        return;
    }
    CurrentWeapon = index;
    WeaponLists[index]->Shoot();
}

void WeaponController::SwitchWeapon() {
    if (!WeaponLists.empty()) {
        // With three launchers, 2 goes back to 0. Empty entries are not skipped.
        CurrentWeapon = (CurrentWeapon + 1) % static_cast<int>(WeaponLists.size());
    }
}

WeaponLauncher* WeaponController::current() const {
    // CurrentWeapon is a public field and may hold an index outside the list.
    if (CurrentWeapon < 0 || CurrentWeapon >= static_cast<int>(WeaponLists.size())) {
        return nullptr;
    }
    return WeaponLists[CurrentWeapon].get();
}

void WeaponController::Describe(Fields& f) {
    Behaviour::Describe(f);
    GUNNER_FIELD(f, WeaponLists);
    GUNNER_FIELD(f, CurrentWeapon);
}

void WeaponController::DescribeMethods(MethodTable& m) {
    Behaviour::DescribeMethods(m);
    m.Add("LaunchWeapon", &WeaponController::LaunchWeapon);
    m.Add("SwitchWeapon", &WeaponController::SwitchWeapon);
}

}  // namespace engine
