#pragma once

// The rig's weapons: which one is wielded (only its object is active), and the loaded
// ammunition of each, at most its capacity. Keys 1 and 2 wield the first and second weapon;
// a widget can call NextWeapon or SelectWeapon. With `switchWhenEmpty`, firing an empty weapon
// wields the next one that has ammunition instead.

#include "platform/core/behaviour.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class RigInput;
class Weapon;

class Inventory : public Behaviour {
public:
    std::vector<Ref<Weapon>> weapons;  // in key order; empty: every weapon under the rig
    int startWeapon = 0;               // wielded at start-up unless one was chosen before
    bool switchWhenEmpty = true;

    Weapon* wielded() const;
    int wieldedIndex() const { return current_; }
    Weapon* Find(std::string_view name) const;

    // False (and no change) for an index or a name the rig does not hold.
    bool Wield(int index);
    bool WieldByName(std::string_view name);
    void NextWeapon();
    void SelectWeapon(int index) { Wield(index); }
    // Sets the named weapon's loaded ammunition to min(amount, its capacity), replacing what
    // it held. False, and no change, for a weapon the rig does not hold.
    bool LoadAmmo(std::string_view name, int amount);

    void Describe(Fields& f) override;
    static void DescribeMethods(MethodTable& m);

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

private:
    void ShowWielded();
    // Wields the next weapon after the wielded one that has ammunition; false if none has.
    bool WieldLoaded();
    void SetWeaponByName(const std::string& name) { WieldByName(name); }

    int current_ = -1;
    Ref<RigInput> rigInput_;
};

}  // namespace engine
