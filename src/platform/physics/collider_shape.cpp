/*
 * Applies an object's scale to a volume's local geometry. Absolute values are used, so a mirroring
 * scale does not flip the sign of a size.
 */
#include "platform/physics/collider_shape.h"

#include <algorithm>
#include <cmath>

namespace engine {

ColliderShape ColliderShape::Scaled(Vec3 scale) const {
    const Vec3 s = glm::abs(scale);
    ColliderShape scaled = *this;
    switch (kind) {
        case Kind::Sphere:
            scaled.extent.x = extent.x * std::max({s.x, s.y, s.z});
            break;
        case Kind::Box:
            scaled.extent = extent * s;
            break;
        case Kind::Capsule: {
            const int a = std::clamp(axis, 0, 2);
            // The modulo picks the two other axes: for axis 1 and scale (2, 3, 1), the radius
            // doubles and the height triples.
            const float across = std::max(s[(a + 1) % 3], s[(a + 2) % 3]);
            scaled.axis = a;
            scaled.extent.x = extent.x * across;
            scaled.extent.y = extent.y * s[a];
            break;
        }
        case Kind::Plane:
            break;
    }
    return scaled;
}

}  // namespace engine
