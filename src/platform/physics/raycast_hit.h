#pragma once

// The nearest volume a ray, line or sphere cast met.

#include "platform/base/math.h"

namespace engine {

class Collider;
class GameObject;
class PhysicsBody;

struct RaycastHit {
    Collider* collider = nullptr;
    Vec3 point{0};
    // Unit surface normal at the point, facing the caster.
    Vec3 normal{0};
    // From the cast's origin to the point (for a sphere cast: how far the sphere travelled).
    float distance = 0;

    // The body the volume belongs to, or none.
    PhysicsBody* body() const;
    GameObject& object() const;
};

}  // namespace engine
