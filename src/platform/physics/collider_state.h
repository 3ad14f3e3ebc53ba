#pragma once

// What the physics world keeps for a Collider (inside the physics folder only).

#include "platform/physics/collider_shape.h"

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <BulletCollision/CollisionShapes/btCollisionShape.h>

#include <cstdint>
#include <memory>
#include <unordered_set>

namespace engine {

class CollisionRules;
class PhysicsBody;
class PhysicsWorld;

struct ColliderState {
    // Creation order of every volume of the process; orders event delivery.
    std::uint64_t id = 0;

    PhysicsWorld* world = nullptr;  // set while registered
    const CollisionRules* rules = nullptr;
    std::size_t slot = 0;   // index in the world's volume list
    bool attached = false;  // placed in Bullet (as a body part or on its own)
    bool queued = false;    // waiting to be (re)attached

    std::unique_ptr<btCollisionShape> shape;
    ColliderShape builtShape;
    Vec3 builtScale{1};
    Vec3 builtCenter{0};
    bool builtTrigger = false;
    int builtLayer = 0;

    // Its own Bullet object when it is not a solid part of a body: static, trigger or plane.
    std::unique_ptr<btCollisionObject> standalone;
    PhysicsBody* body = nullptr;  // the body it belongs to, as last attached
    std::uint64_t syncedVersion = 0;
    // The newest local placement between the volume and its body when it was last placed in
    // the body: while none is newer, the body's moves carry it along.
    std::uint64_t placedInBody = 0;

    // Ids of volumes it never touches.
    std::unordered_set<std::uint64_t> ignored;
};

}  // namespace engine
