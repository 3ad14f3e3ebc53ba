/*
 * Resolves a hit to its owner: body() accepts an empty hit, object() needs a collider.
 */
#include "platform/physics/raycast_hit.h"

#include "platform/physics/collider.h"

namespace engine {

PhysicsBody* RaycastHit::body() const {
    return collider ? collider->attachedBody() : nullptr;
}

GameObject& RaycastHit::object() const {
    return collider->object();
}

}  // namespace engine
