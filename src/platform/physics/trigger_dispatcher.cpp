/*
 * Takes over Bullet's narrow phase for pairs with a sphere trigger and hands the other pairs back
 * to Bullet. The constructor installs Near as the callback for overlapping broadphase pairs. Near
 * works out the trigger's world sphere, tests it against the other object's volumes and offers
 * what it finds to the shared TouchTracker, so dispatching belongs between the tracker's Begin and
 * Finish.
 */
#include "platform/physics/trigger_dispatcher.h"

#include "platform/core/game_object.h"
#include "platform/physics/bullet_objects.h"
#include "platform/physics/collider.h"
#include "platform/physics/collision_rules.h"
#include "platform/physics/touch_tracker.h"

namespace engine {

namespace {

// As Bullet keeps a contact until its points part by its breaking threshold, a touch that has
// begun lasts while the sphere grown by this much still overlaps.
constexpr float kKeep = 0.02f;
// (0.02 + 0.001) / 2 = 0.0105 lies above kBeginDistance, so a touch offered at this distance can
// last but not begin.
constexpr float kKept = (kKeep + TouchTracker::kBeginDistance) / 2;

// The sphere trigger a Bullet object stands for, if it is one.
Collider* SphereTrigger(const btCollisionObject* object) {
    if (!(object->getCollisionFlags() & btCollisionObject::CF_NO_CONTACT_RESPONSE) ||
        object->getCollisionShape()->getShapeType() != SPHERE_SHAPE_PROXYTYPE) {
        return nullptr;
    }
    return VolumeOf(object, -1);
}

}  // namespace

TriggerDispatcher::TriggerDispatcher(btCollisionConfiguration& configuration,
                                     const CollisionRules& rules, TouchTracker& touches)
    : btCollisionDispatcher(&configuration), rules_(rules), touches_(touches) {
    setNearCallback(&TriggerDispatcher::Near);
}

void TriggerDispatcher::Near(btBroadphasePair& pair, btCollisionDispatcher& dispatcher,
                             const btDispatcherInfo& info) {
    const auto* first = static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject);
    const auto* second = static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject);
    Collider* trigger = SphereTrigger(first);
    const btCollisionObject* other = second;
    if (!trigger) {
        trigger = SphereTrigger(second);
        other = first;
    }
    if (!trigger) {
        btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
        return;
    }
    // Bullet's default callback makes this check itself; the shortcut bypasses it and has to ask
    // here.
    if (!dispatcher.needsCollision(first, second)) {
        return;
    }
    // Bullet takes a plain function pointer, so Near is static and gets its instance back from the
    // dispatcher argument.
    auto& self = static_cast<TriggerDispatcher&>(dispatcher);
    const Transform& t = trigger->transform();
    const Vec3 centre = t.TransformPoint(trigger->center);
    const float radius = trigger->shape().Scaled(t.lossyScale()).extent.x;
    ForEachVolume(other, [&](Collider& volume) {
        if (!self.rules_.MayTouch(*trigger, volume)) {
            return;
        }
        // Distance 0 is within kBeginDistance, so a real overlap can begin a touch.
        if (volume.OverlapsSphere(centre, radius)) {
            self.touches_.Offer(*trigger, volume, centre, Vec3(0), 0);
        } else if (volume.OverlapsSphere(centre, radius + kKeep)) {
            self.touches_.Offer(*trigger, volume, centre, Vec3(0), kKept);
        }
    });
}

}  // namespace engine
