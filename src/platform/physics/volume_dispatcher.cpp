/*
 * Sorts Bullet's overlapping pairs into three routes. A pair with a sphere trigger goes to
 * TouchTrigger, which tests the sphere against each volume of the other object and offers touches
 * to the shared TouchTracker. A pair of a plane and an object well above it is skipped after its
 * old contacts are cleared. What remains gets Bullet's default handling. The tracker must be
 * collecting, between Begin and Finish, while pairs are dispatched.
 */
#include "platform/physics/volume_dispatcher.h"

#include "platform/core/game_object.h"
#include "platform/physics/bullet_objects.h"
#include "platform/physics/collider.h"
#include "platform/physics/collision_rules.h"
#include "platform/physics/touch_tracker.h"

#include <BulletCollision/BroadphaseCollision/btCollisionAlgorithm.h>
#include <BulletCollision/CollisionShapes/btStaticPlaneShape.h>

namespace engine {

namespace {

// As Bullet keeps a contact until its points part by its breaking threshold, a touch that has
// begun lasts while the sphere grown by this much still overlaps.
constexpr float kKeep = 0.02f;
// Works out to 0.0105, between the begin distance of 0.001 and kKeep: Finish keeps an existing
// touch at this distance but starts none.
constexpr float kKept = (kKeep + TouchTracker::kBeginDistance) / 2;

// The sphere trigger a Bullet object stands for, if it is one.
Collider* SphereTrigger(const btCollisionObject* object) {
    // Both conditions matter: a solid sphere needs Bullet's contacts for its response, and a
    // compound holding a sphere reports the compound's type, so it is not taken for one here.
    if (!(object->getCollisionFlags() & btCollisionObject::CF_NO_CONTACT_RESPONSE) ||
        object->getCollisionShape()->getShapeType() != SPHERE_SHAPE_PROXYTYPE) {
        return nullptr;
    }
    return VolumeOf(object, -1);
}

// Whether the bounds of `other` stay farther than a contact's reach above the plane.
bool ClearOfPlane(const btCollisionObject& plane, const btCollisionObject& other) {
    const auto& shape = static_cast<const btStaticPlaneShape&>(*plane.getCollisionShape());
    const btTransform& at = plane.getWorldTransform();
    const btVector3 normal = at.getBasis() * shape.getPlaneNormal();
    // The plane constant is the offset along the normal, so normal times constant is a point on
    // the plane in local space.
    const btVector3 point = at * (shape.getPlaneNormal() * shape.getPlaneConstant());
    const btBroadphaseProxy& bounds = *other.getBroadphaseHandle();
    const btVector3 middle = (bounds.m_aabbMin + bounds.m_aabbMax) * 0.5f;
    const btVector3 half = (bounds.m_aabbMax - bounds.m_aabbMin) * 0.5f;
    // Height of the middle above the plane, less the box's reach along the normal. With an upward
    // normal, a middle 2 above the plane and half extents of 0.5 give 2 - 0.5 = 1.5, which is
    // clear. The absolute normal makes the reach right for tilted planes too.
    const btScalar lowest = (middle - point).dot(normal) - half.dot(normal.absolute());
    return lowest > kKeep;
}

// With two planes the first one is returned; with none, null.
const btCollisionObject* PlaneOf(const btCollisionObject* a, const btCollisionObject* b) {
    if (a->getCollisionShape()->getShapeType() == STATIC_PLANE_PROXYTYPE) {
        return a;
    }
    return b->getCollisionShape()->getShapeType() == STATIC_PLANE_PROXYTYPE ? b : nullptr;
}

// Contacts a pair found before it was last tested are no longer true.
void Forget(btBroadphasePair& pair) {
    // The algorithm is null until Bullet has handled the pair for the first time, and then there
    // are no contacts to clear.
    if (pair.m_algorithm) {
        btManifoldArray manifolds;
        pair.m_algorithm->getAllContactManifolds(manifolds);
        for (int i = 0; i < manifolds.size(); ++i) {
            manifolds[i]->clearManifold();
        }
    }
}

}  // namespace

VolumeDispatcher::VolumeDispatcher(btCollisionConfiguration& configuration,
                                   const CollisionRules& rules, TouchTracker& touches)
    : btCollisionDispatcher(&configuration), rules_(rules), touches_(touches) {
    setNearCallback(&VolumeDispatcher::Near);
}

void VolumeDispatcher::Near(btBroadphasePair& pair, btCollisionDispatcher& dispatcher,
                            const btDispatcherInfo& info) {
    const auto* first = static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject);
    const auto* second = static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject);
    auto& self = static_cast<VolumeDispatcher&>(dispatcher);
    // Triggers are looked for before planes, so a sphere trigger over a plane still goes to
    // TouchTrigger. If both objects are sphere triggers, the first one acts as the sphere.
    if (Collider* trigger = SphereTrigger(first)) {
        if (dispatcher.needsCollision(first, second)) {
            self.TouchTrigger(*trigger, *second);
        }
    } else if (Collider* other = SphereTrigger(second)) {
        if (dispatcher.needsCollision(first, second)) {
            self.TouchTrigger(*other, *first);
        }
    } else if (const btCollisionObject* plane = PlaneOf(first, second);
               plane && ClearOfPlane(*plane, plane == first ? *second : *first)) {
        // Skipping Bullet's test also skips its refresh of the manifolds; without this, contacts
        // from when the object was near the plane would remain.
        Forget(pair);
    } else {
        btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
    }
}

void VolumeDispatcher::TouchTrigger(Collider& trigger, const btCollisionObject& other) {
    const Transform& t = trigger.transform();
    const Vec3 centre = t.TransformPoint(trigger.center);
    const float radius = trigger.shape().Scaled(t.lossyScale()).extent.x;
    ForEachVolume(&other, [&](Collider& volume) {
        if (!rules_.MayTouch(trigger, volume)) {
            return;
        }
        // The exact sphere is tried first, because only its distance of 0 can begin a touch. The
        // grown sphere merely keeps one alive.
        if (volume.OverlapsSphere(centre, radius)) {
            touches_.Offer(trigger, volume, centre, Vec3(0), 0);
        } else if (volume.OverlapsSphere(centre, radius + kKeep)) {
            touches_.Offer(trigger, volume, centre, Vec3(0), kKept);
        }
    });
}

}  // namespace engine
