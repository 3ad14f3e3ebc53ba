#include "platform/fps/shooter.h"

#include "platform/core/world.h"
#include "platform/fps/projectile_launch.h"

namespace engine {

bool Shooter::TryFire() {
    if (!isActiveAndEnabled() || !roundTemplate) {
        return false;
    }
    const Clock& c = clock();
    // Tick times rarely add up to an interval exactly; a microsecond short counts as reached.
    constexpr double kTolerance = 1e-6;
    const double now = c.preciseTime();
    if (c.timeScale() == 0 || now + kTolerance < nextFireTime_) {
        return false;
    }
    if (!infiniteAmmo && ammo <= 0) {
        return false;
    }
    // A gun that keeps firing keeps the part of a tick its shot came late, so it fires the
    // same rounds a second at any interval; one that waited starts afresh, with no burst.
    const bool kept = now - nextFireTime_ < Clock::kTick;
    nextFireTime_ = (kept ? nextFireTime_ : now) + fireInterval;
    if (!infiniteAmmo) {
        --ammo;
    }
    ++shotsFired_;
    Transform& from = muzzle ? *muzzle : transform();
    GameObject* round =
        LaunchProjectile(world(), roundTemplate, from, spread, muzzleSpeed, &object());
    if (round && roundLifetime > 0) {
        world().Destroy(*round, roundLifetime);
    }
    AttachEffect(world(), muzzleFlash, from, flashLifetime);
    return true;
}

void Shooter::Describe(Fields& f) {
    Behaviour::Describe(f);
    GUNNER_FIELD(f, roundTemplate);
    GUNNER_FIELD(f, muzzle);
    GUNNER_FIELD(f, fireInterval);
    GUNNER_FIELD(f, spread);
    GUNNER_FIELD(f, muzzleSpeed);
    GUNNER_FIELD(f, ammo);
    GUNNER_FIELD(f, infiniteAmmo);
    GUNNER_FIELD(f, roundLifetime);
    GUNNER_FIELD(f, muzzleFlash);
    GUNNER_FIELD(f, flashLifetime);
}

void Shooter::DescribeMethods(MethodTable& m) {
    Behaviour::DescribeMethods(m);
    m.Add("Fire", &Shooter::Fire);
}

}  // namespace engine
