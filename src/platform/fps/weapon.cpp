/*
 * Passes ammunition queries, loading and fire attempts on to the shooter that gun() finds, so the
 * loaded count lives there alone. Every frame with the fire control held makes one attempt, and
 * the shooter's own timing decides whether a round leaves.
 */
#include "platform/fps/weapon.h"

#include "platform/fps/rig_input.h"
#include "platform/fps/shooter.h"

#include <algorithm>

namespace engine {

const std::string& Weapon::Name() const {
    return weaponName.empty() ? object().name() : weaponName;
}

Shooter* Weapon::gun() const {
    return shooter ? shooter.get() : object().GetComponent<Shooter>();
}

int Weapon::Ammo() const {
    const Shooter* s = gun();
    return s ? s->ammo : 0;
}

bool Weapon::IsEmpty() const {
    const Shooter* s = gun();
    return !s || (!s->infiniteAmmo && s->ammo <= 0);
}

int Weapon::Load(int amount) {
    Shooter* s = gun();
    if (!s) {
        return 0;
    }
    // The inner max keeps the bounds in order, since std::clamp is undefined when they cross: a
    // capacity of -5 loads 0.
    s->ammo = std::clamp(amount, 0, std::max(capacity, 0));
    return s->ammo;
}

bool Weapon::TryFire() {
    Shooter* s = gun();
    return s && s->TryFire();
}

void Weapon::OnFrame() {
    if (!rigInput_) {
        rigInput_ = object().GetComponentInParent<RigInput>(true);
    }
    if (rigInput_ && rigInput_->FireHeld()) {
        TryFire();
    }
}

void Weapon::Describe(Fields& f) {
    Behaviour::Describe(f);
    GUNNER_FIELD(f, weaponName);
    GUNNER_FIELD(f, capacity);
    GUNNER_FIELD(f, shooter);
}

}  // namespace engine
