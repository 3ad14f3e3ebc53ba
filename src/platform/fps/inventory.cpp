/*
 * Tracks the wielded weapon as an index into a list of references, -1 until one is chosen. Changes
 * go through Wield, which checks the slot before moving the index and switching the weapon objects
 * on or off. OnCreate fills an empty list from the children, OnStart picks the first weapon, and
 * OnFrame turns weapon keys, steps and an empty weapon into further Wield calls.
 */
#include "platform/fps/inventory.h"

#include "platform/fps/rig_input.h"
#include "platform/fps/weapon.h"

namespace engine {

// Null when nothing is wielded or the slot's reference is empty. The range is checked on each call
// because the list is public and may have shrunk.
Weapon* Inventory::wielded() const {
    if (current_ < 0 || current_ >= static_cast<int>(weapons.size())) {
        return nullptr;
    }
    return weapons[current_].get();
}

Weapon* Inventory::Find(std::string_view name) const {
    for (const Ref<Weapon>& w : weapons) {
        if (w && w->Name() == name) {
            return w.get();
        }
    }
    return nullptr;
}

bool Inventory::Wield(int index) {
    if (index < 0 || index >= static_cast<int>(weapons.size()) || !weapons[index]) {
        return false;
    }
    current_ = index;
    ShowWielded();
    return true;
}

bool Inventory::WieldByName(std::string_view name) {
    for (int i = 0; i < static_cast<int>(weapons.size()); ++i) {
        if (weapons[i] && weapons[i]->Name() == name) {
            return Wield(i);
        }
    }
    return false;
}

void Inventory::NextWeapon() {
    const int n = static_cast<int>(weapons.size());
    // Empty slots are passed over because Wield refuses them. With three weapons and slot 2
    // wielded it tries 0, 1, then 2 again. An empty list skips the loop, so there is no modulo by
    // zero.
    for (int step = 1; step <= n; ++step) {
        if (Wield(((current_ < 0 ? 0 : current_) + step) % n)) {
            return;
        }
    }
}

bool Inventory::LoadAmmo(std::string_view name, int amount) {
    Weapon* w = Find(name);
    if (!w) {
        return false;
    }
    w->Load(amount);
    return true;
}

void Inventory::OnCreate() {
    if (weapons.empty()) {
        for (Weapon* w : object().GetComponentsInChildren<Weapon>(true)) {
            weapons.emplace_back(w);
        }
    }
}

void Inventory::OnStart() {
    rigInput_ = object().GetComponentInParent<RigInput>(true);
    // A weapon wielded before start-up is kept. If startWeapon names no usable slot, the first one
    // is tried.
    if (current_ < 0 && !Wield(startWeapon)) {
        Wield(0);
    }
}

void Inventory::OnFrame() {
    if (!rigInput_) {
        return;
    }
    if (int key = rigInput_->WeaponKeyPressed(); key >= 0) {
        Wield(key);
    }
    if (const int step = rigInput_->WeaponStepPressed(); step != 0 && !weapons.empty()) {
        const int n = static_cast<int>(weapons.size());
        // Adding n keeps the sum from going negative: stepping back from slot 0 of 3 gives (0 - 1
        // + 3) % 3 = 2.
        Wield(((current_ < 0 ? 0 : current_) + step + n) % n);
    }
    const Weapon* w = wielded();
    if (switchWhenEmpty && w && w->IsEmpty() && rigInput_->FireHeld()) {
        WieldLoaded();
    }
}

bool Inventory::WieldLoaded() {
    const int n = static_cast<int>(weapons.size());
    // Stops short of n, so the wielded weapon, already known to be empty, is not tried again.
    for (int step = 1; step < n; ++step) {
        const int i = ((current_ < 0 ? 0 : current_) + step) % n;
        if (weapons[i] && !weapons[i]->IsEmpty()) {
            return Wield(i);
        }
    }
    return false;
}

void Inventory::ShowWielded() {
    for (int i = 0; i < static_cast<int>(weapons.size()); ++i) {
        Weapon* w = weapons[i].get();
        // A weapon sitting on the inventory's own object is left alone, since deactivating it
        // would switch off the inventory too.
        if (w && &w->object() != &object()) {
            w->object().SetActive(i == current_);
        }
    }
}

void Inventory::Describe(Fields& f) {
    Behaviour::Describe(f);
    GUNNER_FIELD(f, weapons);
    GUNNER_FIELD(f, startWeapon);
    GUNNER_FIELD(f, switchWhenEmpty);
}

void Inventory::DescribeMethods(MethodTable& m) {
    Behaviour::DescribeMethods(m);
    m.Add("NextWeapon", &Inventory::NextWeapon);
    m.Add("SelectWeapon", &Inventory::SelectWeapon);
    m.Add("SetWeaponByName", &Inventory::SetWeaponByName);
}

}  // namespace engine
