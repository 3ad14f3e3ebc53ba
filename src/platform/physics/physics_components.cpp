/*
 * Adds the body and the four collider types to the shared ComponentRegistry, each under a string
 * equal to its class name. Scene files know them by these strings, so changing one affects
 * existing scenes.
 */
#include "platform/physics/physics_components.h"

#include "platform/core/component_type.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/capsule_collider.h"
#include "platform/physics/physics_body.h"
#include "platform/physics/plane_collider.h"
#include "platform/physics/sphere_collider.h"

namespace engine {

void RegisterPhysicsComponents() {
    ComponentRegistry& registry = ComponentRegistry::Instance();
    registry.Add<PhysicsBody>("PhysicsBody");
    registry.Add<SphereCollider>("SphereCollider");
    registry.Add<BoxCollider>("BoxCollider");
    registry.Add<CapsuleCollider>("CapsuleCollider");
    registry.Add<PlaneCollider>("PlaneCollider");
}

}  // namespace engine
