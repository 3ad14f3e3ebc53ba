#pragma once

// The geometry of a collision volume in its object's local space, before the object's scale.

#include "platform/base/math.h"

namespace engine {

struct ColliderShape {
    enum class Kind { Sphere, Box, Capsule, Plane };

    Kind kind = Kind::Sphere;
    // Sphere: radius in x. Box: full size. Capsule: radius in x, full height in y.
    Vec3 extent{0};
    // Capsule: the local axis it lies along (0 x, 1 y, 2 z).
    int axis = 1;

    // The same volume under a scale: a sphere takes the largest scale, a capsule's radius the
    // larger of the two scales across it.
    ColliderShape Scaled(Vec3 scale) const;

    friend bool operator==(const ColliderShape&, const ColliderShape&) = default;
};

}  // namespace engine
