#pragma once

// Makes enemy ordnance burst: on touching a valid target (anything but effects, its own kind
// and enemy aircraft), on touching other ordnance, or when its fuse runs out. A burst spawns
// the effect, deals area damage when explosive, cuts the trail loose and removes the
// ordnance. A torpedo ignores the sea, since it runs along it.

#include "combat/damage_base.h"

namespace game {

class Damage : public DamageBase {
public:
    bool Explosive = false;
    float ExplosionRadius = 20;
    float ExplosionForce = 1000;
    bool HitedActive = true;
    float TimeActive = 0;
    bool RandomTimeActive = false;
    engine::Ref<engine::GameObject> DestroyAfterObject;
    float DestryAfterDuration = 10;
    engine::Template m_WaterSplashPrefab;

    void Describe(engine::Fields& f) override;
    static void DescribeMethods(engine::MethodTable& m);

    void OnContactEnter(const engine::Contact& contact) override;

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    void Active();
    void ExplosionDamage();
    void NormalDamage(const engine::Contact& contact);

    float timetemp = 0;
};

}  // namespace game
