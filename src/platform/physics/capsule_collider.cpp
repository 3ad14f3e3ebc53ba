/*
 * Packs the capsule's radius into extent x and its end-to-end height into y; z stays 0.
 */
#include "platform/physics/capsule_collider.h"

namespace engine {

void CapsuleCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields("radius", radius);
    fields("height", height);
    fields("direction", direction);
}

ColliderShape CapsuleCollider::shape() const {
    return {ColliderShape::Kind::Capsule, Vec3(radius, height, 0), direction};
}

}  // namespace engine
