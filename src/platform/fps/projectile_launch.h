#pragma once

// Launching a projectile: the one way the rig's guns and the flight kit's launchers put a
// round or a missile into the world.

#include "platform/base/math.h"
#include "platform/core/blueprint.h"

namespace engine {

class GameObject;
class Transform;
class World;

// Clones `projectile` at `muzzle`'s position, facing its forward turned at random by up to
// `spreadDegrees` to each side and up or down, and, when the clone has a physics body, starts
// it at `speed` along that facing. It never touches the volumes of whoever fired it (every
// volume under the root of `firer`). None when the template is empty.
GameObject* LaunchProjectile(World& world, const Template& projectile, const Transform& muzzle,
                             float spreadDegrees, float speed, GameObject* firer);

// Clones an effect at `muzzle`, attached to it, and removes it after `lifetime` seconds
// (never, for 0 or less: the effect removes itself).
GameObject* AttachEffect(World& world, const Template& effect, Transform& muzzle, float lifetime);

}  // namespace engine
