/*
 * Puts rounds and muzzle effects into the world from templates. A round is a pooled clone that is
 * given a random aim, then a velocity, then exemptions from colliding with its firer. An effect is
 * an ordinary clone parented to the muzzle, with an optional timed removal.
 */
#include "platform/fps/projectile_launch.h"

#include "platform/core/world.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_body.h"
#include "platform/physics/physics_world.h"

namespace engine {

GameObject* LaunchProjectile(World& world, const Template& projectile, const Transform& muzzle,
                             float spreadDegrees, float speed, GameObject* firer) {
    if (!projectile) {
        return nullptr;
    }
    Random& r = world.random();
    // Drawn one after the other: the order of a call's arguments is the compiler's choice, and
    // a recording must replay alike on every build.
    const float pitch = r.Range(-spreadDegrees, spreadDegrees);
    const float yaw = r.Range(-spreadDegrees, spreadDegrees);
    // Multiplied on the right, the spread turns about the muzzle's own axes, whichever way the
    // muzzle points. The same aim then serves both the round's facing and its velocity.
    const Quat aim = muzzle.rotation() * Euler(pitch, yaw, 0);
    GameObject* round = world.ClonePooled(projectile, muzzle.position(), aim);
    if (!round) {
        return nullptr;
    }
    if (auto* body = round->GetComponent<PhysicsBody>()) {
        body->SetVelocity(aim * kForward * speed);
    }
    if (firer) {
        const auto roundVolumes = round->GetComponentsInChildren<Collider>(true);
        // The firer's volumes are gathered only if the round has some of its own. Every pair is
        // exempted, so 2 round volumes against 5 of the firer's make 10 calls per launch.
        const auto ownVolumes =
            roundVolumes.empty()
                ? std::vector<Collider*>{}
                : firer->transform().root().object().GetComponentsInChildren<Collider>(true);
        for (Collider* own : ownVolumes) {
            for (Collider* volume : roundVolumes) {
                PhysicsWorld::Of(world).IgnoreCollision(*volume, *own);
            }
        }
    }
    return round;
}

GameObject* AttachEffect(World& world, const Template& effect, Transform& muzzle, float lifetime) {
    GameObject* clone = world.Clone(effect, muzzle.position(), muzzle.rotation(), &muzzle);
    if (clone && lifetime > 0) {
        world.Destroy(*clone, lifetime);
    }
    return clone;
}

}  // namespace engine
