#include "platform/flight/weapon_launcher.h"

namespace engine {

WeaponLauncher::WeaponLauncher() {
    // A launcher fires ordnance, not a stream of rounds.
    fireInterval = 0.5f;
    spread = 0;
    muzzleSpeed = 100;
    ammo = 20;
}

}  // namespace engine
