#pragma once

// Integer hit points of a kit aircraft. ApplyDamage lowers them; the first time they reach 0
// every DeathListener on the object is told the killer (the attacker of that hit), the death
// effect is spawned and, with `removeOnDeath`, the object is removed. Later damage is ignored.

#include "platform/core/behaviour.h"

namespace engine {

class HitPointManager : public Behaviour {
public:
    int hitPoints = 100;
    Template deathEffect;
    bool removeOnDeath = true;

    void ApplyDamage(int damage, GameObject* attacker);
    bool dead() const { return dead_; }

    void Describe(Fields& f) override;

private:
    void Die(GameObject* killer);

    bool dead_ = false;
};

}  // namespace engine
