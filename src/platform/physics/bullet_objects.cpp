/*
 * Tags Bullet objects with the engine component they stand for and reads the tag back. The user
 * index tells which type the untyped user pointer holds, so it is checked before each cast.
 */
#include "platform/physics/bullet_objects.h"

#include "platform/physics/body_state.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_body.h"

namespace engine {

namespace {
enum Role : int { kNone = -1, kBody = 1, kVolume = 2 };
}

void MarkAsBody(btCollisionObject& object, PhysicsBody& body) {
    object.setUserIndex(kBody);
    object.setUserPointer(&body);
}

void MarkAsVolume(btCollisionObject& object, Collider& collider) {
    object.setUserIndex(kVolume);
    object.setUserPointer(&collider);
}

PhysicsBody* BodyOf(const btCollisionObject* object) {
    if (!object || object->getUserIndex() != kBody) {
        return nullptr;
    }
    return static_cast<PhysicsBody*>(object->getUserPointer());
}

Collider* VolumeOf(const btCollisionObject* object, int child) {
    if (!object) {
        return nullptr;
    }
    if (object->getUserIndex() == kVolume) {
        return static_cast<Collider*>(object->getUserPointer());
    }
    PhysicsBody* body = BodyOf(object);
    if (!body) {
        return nullptr;
    }
    const BodyState& s = body->state();
    // Compound child i is parts[i]: with three parts, child 2 gives the last one, while 3 or -1
    // gives none.
    if (s.compound) {
        if (child >= 0 && static_cast<std::size_t>(child) < s.parts.size()) {
            return s.parts[static_cast<std::size_t>(child)];
        }
        return nullptr;
    }
    // Without a compound the child number plays no part; a body with no solid volume gives none.
    return s.parts.size() == 1 ? s.parts.front() : nullptr;
}

}  // namespace engine
