/*
 * Routes reads and writes of the hub's public members to the rig's components. The constructor
 * binds small functions that look up the health keeper or inventory when they are called, so
 * neither has to exist when the hub is built. Pausing is the state held here: a flag and the time
 * scale to come back to.
 */
#include "platform/fps/player_event_hub.h"

#include "platform/core/world.h"
#include "platform/fps/health_keeper.h"
#include "platform/fps/inventory.h"
#include "platform/fps/time_utility.h"
#include "platform/fps/weapon.h"

namespace engine {

PlayerEventHub::PlayerEventHub() {
    Health.Bind(
        [this] {
            HealthKeeper* k = keeper();
            return k ? k->CurrentHealth() : health_;
        },
        [this](const float& value) {
            if (HealthKeeper* k = keeper()) {
                k->SetCurrentHealth(value);
            } else {
                health_ = value;
            }
        });
    // With no inventory or no wielded weapon the count reads 0 and a write is dropped.
    CurrentWeaponAmmoCount.Bind(
        [this] {
            const Inventory* inv = inventory();
            const Weapon* w = inv ? inv->wielded() : nullptr;
            return w ? w->Ammo() : 0;
        },
        [this](const int& value) {
            Inventory* inv = inventory();
            if (Weapon* w = inv ? inv->wielded() : nullptr) {
                w->Load(value);
            }
        });
    Pause.Bind([this] { return paused_; }, [this](const bool& value) { SetPaused(value); });
    SetWeaponByName.SetHandler([this](const std::string& name) {
        Inventory* inv = inventory();
        return inv && inv->WieldByName(name);
    });
    AddAmmo.SetHandler([this](const std::string& name, int amount) {
        Inventory* inv = inventory();
        return inv && inv->LoadAmmo(name, amount);
    });
}

// With a scale of 0.5, pausing remembers 0.5 and sets 0, and resuming sets 0.5 again. Resuming
// while not paused leaves the clock alone, so a scale set elsewhere survives.
void PlayerEventHub::SetPaused(bool paused) {
    World& w = world();
    if (paused) {
        // Pausing twice must not make the stopped clock the scale to come back to.
        if (!paused_) {
            rememberedTimeScale_ = TimeUtility::TimeScale(w);
        }
        paused_ = true;
        TimeUtility::SetTimeScale(w, 0);
    } else if (paused_) {
        paused_ = false;
        TimeUtility::SetTimeScale(w, rememberedTimeScale_);
    }
}

HealthKeeper* PlayerEventHub::keeper() const {
    return object().GetComponent<HealthKeeper>();
}

// The search runs again on later calls for as long as the reference is empty.
Inventory* PlayerEventHub::inventory() const {
    if (!inventory_) {
        inventory_ = object().GetComponentInChildren<Inventory>(true);
    }
    return inventory_.get();
}

void PlayerEventHub::Describe(Fields& f) {
    Behaviour::Describe(f);
    f("health", health_);
}

}  // namespace engine
