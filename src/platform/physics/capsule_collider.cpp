/*
 * Describes a capsule's fields and packs its radius and full height into the shape's extent, with
 * direction as axis.
 */
#include "platform/physics/capsule_collider.h"

namespace engine {

void CapsuleCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    GUNNER_FIELD(fields, radius);
    GUNNER_FIELD(fields, height);
    GUNNER_FIELD(fields, direction);
}

ColliderShape CapsuleCollider::shape() const {
    return {ColliderShape::Kind::Capsule, Vec3(radius, height, 0), direction};
}

}  // namespace engine
