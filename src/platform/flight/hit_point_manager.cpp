/*
 * Damage runs from ApplyDamage into Die, which tells the listeners before the effect is spawned
 * and the object removed, so they still find the object in place.
 */
#include "platform/flight/hit_point_manager.h"

#include "platform/core/world.h"
#include "platform/flight/death_listener.h"

namespace engine {

void HitPointManager::ApplyDamage(int damage, GameObject* attacker) {
    if (dead_) {
        return;
    }
    hitPoints -= damage;
    if (hitPoints <= 0) {
        Die(attacker);
    }
}

void HitPointManager::Die(GameObject* killer) {
    // Set before the listeners run, so damage dealt from inside OnDead cannot start a second
    // death.
    dead_ = true;
    for (DeathListener* listener : object().GetComponents<DeathListener>()) {
        listener->OnDead(killer);
    }
    if (GameObject* o = &object(); o->inWorld()) {
        const Transform& t = o->transform();
        world().Clone(deathEffect, t.position(), t.rotation());
        if (removeOnDeath) {
            world().Destroy(*o);
        }
    }
}

void HitPointManager::Describe(Fields& f) {
    Behaviour::Describe(f);
    GUNNER_FIELD(f, hitPoints);
    GUNNER_FIELD(f, deathEffect);
    GUNNER_FIELD(f, removeOnDeath);
}

}  // namespace engine
