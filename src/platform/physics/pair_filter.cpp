#include "platform/physics/pair_filter.h"

#include "platform/physics/bullet_objects.h"
#include "platform/physics/collider.h"
#include "platform/physics/collider_state.h"
#include "platform/physics/collision_rules.h"
#include "platform/physics/layer_mask.h"

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>

namespace engine {

namespace {

// Bullet asks this for each part of a compound body against the other side's shape; every
// volume's shape carries its Collider.
bool PartsMayTouch(const btCollisionShape* a, const btCollisionShape* b) {
    const auto* first = static_cast<const Collider*>(a->getUserPointer());
    const auto* second = static_cast<const Collider*>(b->getUserPointer());
    if (!first || !second || !first->state().rules) {
        return true;
    }
    return first->state().rules->MayTouch(*first, *second);
}

}  // namespace

PairFilter::PairFilter(const CollisionRules& rules) : rules_(rules) {
    gCompoundChildShapePairCallback = &PartsMayTouch;
    gCompoundCompoundChildShapePairCallback = &PartsMayTouch;
}

bool PairFilter::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
    // Each object carries the layers of its volumes and the layers those collide with.
    if ((static_cast<LayerMask>(a->m_collisionFilterGroup) &
         static_cast<LayerMask>(b->m_collisionFilterMask)) == 0) {
        return false;
    }
    const auto* first = static_cast<const btCollisionObject*>(a->m_clientObject);
    const auto* second = static_cast<const btCollisionObject*>(b->m_clientObject);
    bool any = false;
    ForEachVolume(first, [&](const Collider& x) {
        ForEachVolume(second, [&](const Collider& y) { any = any || rules_.MayTouch(x, y); });
    });
    return any;
}

}  // namespace engine
