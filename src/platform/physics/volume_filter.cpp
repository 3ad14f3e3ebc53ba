/*
 * Decides volume by volume whether a query or a sweep may stop there, by layer and trigger flag or
 * by the collision rules.
 */
#include "platform/physics/volume_filter.h"

#include "platform/core/game_object.h"
#include "platform/physics/collider.h"
#include "platform/physics/collision_rules.h"

namespace engine {

bool LayerFilter::Accept(const Collider& volume) const {
    if ((mask_ & LayerBit(volume.object().layer())) == 0) {
        return false;
    }
    return triggers_ == QueryTriggers::Collide || !volume.isTrigger;
}

// The reach is worked out once from the mover's layer, and both references must outlive the
// filter.
TouchFilter::TouchFilter(const CollisionRules& rules, const Collider& mover)
    : rules_(rules), mover_(mover), reach_(rules.CollidesWith(LayerBit(mover.object().layer()))) {}

bool TouchFilter::Accept(const Collider& volume) const {
    return !volume.isTrigger && rules_.MayTouch(mover_, volume);
}

}  // namespace engine
