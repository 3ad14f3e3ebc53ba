#include "platform/fps/projectile_launch.h"

#include "platform/core/world.h"

namespace engine {

GameObject* LaunchProjectile(World& world, const Template& projectile, const Transform& muzzle,
                             float spreadDegrees, float speed) {
    if (!projectile) {
        return nullptr;
    }
    Random& r = world.random();
    const Quat aim = muzzle.rotation() * Euler(r.Range(-spreadDegrees, spreadDegrees),
                                               r.Range(-spreadDegrees, spreadDegrees), 0);
    GameObject* round = world.Clone(projectile, muzzle.position(), aim);
    (void)speed;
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
