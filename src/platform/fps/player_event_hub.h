#pragma once

// The player rig's event hub, on the rig's object (tagged "Player"). The managers, the HUD and
// the turrets reach the rig through these members only:
//   Health                  float, 100 = full, may go below 0; read and written through the
//                           rig's health keeper, or kept here when the rig has none
//   CurrentWeaponAmmoCount  rounds loaded in the wielded weapon
//   Pause                   true remembers the time scale and stops game time; false restores
//                           the remembered scale (only when paused)
//   HUDDamageFlash, HUDText messages delivered at once to registered listeners
//   SetWeaponByName         wields the named weapon
//   AddAmmo                 sets the named weapon's loaded ammunition to min(amount, capacity)
// The attempts fail, changing nothing, for a weapon the rig does not hold.

#include "platform/core/behaviour.h"
#include "platform/fps/event_attempt.h"
#include "platform/fps/event_message.h"
#include "platform/fps/event_value.h"

#include <string>

namespace engine {

class HealthKeeper;
class Inventory;

class PlayerEventHub : public Behaviour {
public:
    PlayerEventHub();

    EventValue<float> Health;
    EventValue<int> CurrentWeaponAmmoCount;
    EventValue<bool> Pause;
    EventMessage<float> HUDDamageFlash;
    EventMessage<std::string> HUDText;
    EventAttempt<std::string> SetWeaponByName;
    EventAttempt<std::string, int> AddAmmo;

    // The time scale that Pause(false) restores.
    float rememberedTimeScale() const { return rememberedTimeScale_; }

    void Describe(Fields& f) override;

private:
    HealthKeeper* keeper() const;
    Inventory* inventory() const;
    void SetPaused(bool paused);

    mutable Ref<Inventory> inventory_;  // found on first use
    float health_ = 100;                // used when the rig has no health keeper
    bool paused_ = false;
    float rememberedTimeScale_ = 1;
};

}  // namespace engine
