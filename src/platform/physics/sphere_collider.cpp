/*
 * Lists the sphere's radius among its fields and reports it in a ColliderShape.
 */
#include "platform/physics/sphere_collider.h"

namespace engine {

void SphereCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    GUNNER_FIELD(fields, radius);
}

ColliderShape SphereCollider::shape() const {
    return {ColliderShape::Kind::Sphere, Vec3(radius, 0, 0), 1};
}

}  // namespace engine
