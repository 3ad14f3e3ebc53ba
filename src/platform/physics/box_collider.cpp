/*
 * Supplies a box's full size as collision geometry and describes it as a field.
 */
#include "platform/physics/box_collider.h"

namespace engine {

void BoxCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    GUNNER_FIELD(fields, size);
}

ColliderShape BoxCollider::shape() const {
    return {ColliderShape::Kind::Box, size, 1};
}

}  // namespace engine
