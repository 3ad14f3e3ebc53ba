#pragma once

// What the physics world keeps for a PhysicsBody (inside the physics folder only).

#include "platform/base/math.h"

#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletCollision/CollisionShapes/btEmptyShape.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class Collider;
class PhysicsWorld;

struct BodyState {
    BodyState();

    btEmptyShape empty;  // the shape of a body without solid volumes
    std::unique_ptr<btRigidBody> rigid;
    // The shape when it is not a single volume's own: several volumes, or one off centre.
    std::unique_ptr<btCompoundShape> compound;
    // Solid volumes, in creation order; compound child i is parts[i].
    std::vector<Collider*> parts;
    // Trigger volumes and planes that belong to the body but have objects of their own.
    std::vector<Collider*> followers;

    PhysicsWorld* world = nullptr;  // set while registered
    std::size_t slot = 0;           // index in the world's body list
    bool inBullet = false;
    std::size_t bulletSlot = 0;  // index in the world's list of bodies in Bullet
    // A small fast body kept out of Bullet's world and stepped by the physics world itself
    // (see PhysicsWorld::Impl::StepFastBodies); `recordSlot` is its index in the record list.
    bool record = false;
    std::size_t recordSlot = 0;
    bool queued = false;       // waiting for its shape to be rebuilt
    bool boundsStale = false;  // moved by a step since Bullet last placed its bounds

    std::uint64_t syncedVersion = 0;
    // Where Bullet last had the body from its placement (or gave it one): a step that leaves
    // it there writes nothing back.
    btTransform placed = btTransform::getIdentity();
    float builtMass = -1;
    bool builtKinematic = false;
    bool builtGravity = true;
    Vec3 builtGravityVector{0};

    // A small sphere swept along its motion each step (see PhysicsBody::kSweptRadius): such a
    // body is kept as a record.
    bool swept = false;
    float sweptRadius = 0;
    Vec3 sweptOffset{0};  // the sphere's centre in the body's space
    // Where the sphere's centre went in the last step, for touches between fast bodies.
    Vec3 sweptStart{0};
    Vec3 sweptEnd{0};
    Vec3 velocityBefore{0};
};

}  // namespace engine
