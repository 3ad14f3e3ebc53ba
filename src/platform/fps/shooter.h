#pragma once

// A gun: a fire attempt (TryFire) that shoots only when the game clock has reached the next
// allowed time, which a shot moves on by `fireInterval` (from the time it was due, so held
// fire keeps its rate whatever the tick; from the clock after the gun waited). A shot clones the
// round template at the muzzle, facing the muzzle's forward turned by up to `spread` degrees,
// starts it at `muzzleSpeed` (it never touches the volumes of its own side), uses one round of
// `ammo` (unless `infiniteAmmo`) and shows the muzzle-flash template (which may carry the shot's
// sound) at the muzzle. No ammunition, no round template, a stopped game clock or a disabled
// shooter: no shot. The player's weapons and the enemy turrets share it, each with its own
// templates.

#include "platform/core/behaviour.h"

namespace engine {

class Shooter : public Behaviour {
public:
    Template roundTemplate;
    Ref<Transform> muzzle;  // none: the shooter's own object
    float fireInterval = 0.1f;
    float spread = 0.5f;
    float muzzleSpeed = 300;
    int ammo = 100;
    bool infiniteAmmo = false;
    float roundLifetime = 0;  // seconds until a round is removed; 0: the round removes itself
    Template muzzleFlash;
    float flashLifetime = 0.05f;  // 0: the flash removes itself

    // True when a round left the muzzle.
    bool TryFire();
    // A fire attempt for scene bindings (a fire button), whose result nobody needs.
    void Fire() { TryFire(); }

    double nextFireTime() const { return nextFireTime_; }
    int shotsFired() const { return shotsFired_; }
    const Transform& muzzleTransform() const { return muzzle ? *muzzle : transform(); }

    void Describe(Fields& f) override;
    static void DescribeMethods(MethodTable& m);

private:
    double nextFireTime_ = 0;
    int shotsFired_ = 0;
};

}  // namespace engine
