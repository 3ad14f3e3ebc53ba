#pragma once

// Which engine component a Bullet collision object stands for (inside the physics folder).

#include "platform/physics/body_state.h"
#include "platform/physics/physics_body.h"

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>

namespace engine {

class Collider;

// A body's rigid body, or a volume's own object.
void MarkAsBody(btCollisionObject& object, PhysicsBody& body);
void MarkAsVolume(btCollisionObject& object, Collider& collider);
PhysicsBody* BodyOf(const btCollisionObject* object);

// The volume of a Bullet object at compound child `child` (-1 or any value when the object
// is not a compound), or none.
Collider* VolumeOf(const btCollisionObject* object, int child);

// Calls `visit` with each volume an object stands for.
template <class Visit>
void ForEachVolume(const btCollisionObject* object, Visit&& visit) {
    if (PhysicsBody* body = BodyOf(object)) {
        for (Collider* part : body->state().parts) {
            visit(*part);
        }
    } else if (Collider* volume = VolumeOf(object, -1)) {
        visit(*volume);
    }
}

}  // namespace engine
