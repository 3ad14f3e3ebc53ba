#pragma once

namespace engine {

// Makes the physics components known to scene files: PhysicsBody, SphereCollider,
// BoxCollider, CapsuleCollider, PlaneCollider.
void RegisterPhysicsComponents();

}  // namespace engine
