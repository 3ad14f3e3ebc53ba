/*
 * Reports a plane with zero extent, since MakeBulletShape reads none for it.
 */
#include "platform/physics/plane_collider.h"

namespace engine {

ColliderShape PlaneCollider::shape() const {
    return {ColliderShape::Kind::Plane, Vec3(0), 1};
}

}  // namespace engine
