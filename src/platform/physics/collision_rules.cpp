/*
 * Decides which volumes may touch, from one 32-bit mask per layer and from the ids of ignored
 * partners kept in each volume's state. Both kinds of rule are written on both sides at once,
 * which is why a lookup needs to read only one side.
 */
#include "platform/physics/collision_rules.h"

#include "platform/core/game_object.h"
#include "platform/physics/collider.h"
#include "platform/physics/collider_state.h"

#include <algorithm>

namespace engine {

namespace {
unsigned LayerIndex(int layer) {
    // Keeps the array index and the shifts in range: layer 40 acts as 31, and -1 as 0.
    return static_cast<unsigned>(std::clamp(layer, 0, 31));
}
}  // namespace

CollisionRules::CollisionRules() {
    // Every pair of layers collides until told otherwise.
    masks_.fill(0xFFFFFFFFu);
}

void CollisionRules::SetLayersCollide(int a, int b, bool collide) {
    const unsigned la = LayerIndex(a);
    const unsigned lb = LayerIndex(b);
    if (collide) {
        masks_[la] |= 1u << lb;
        masks_[lb] |= 1u << la;
    } else {
        masks_[la] &= ~(1u << lb);
        masks_[lb] &= ~(1u << la);
    }
}

bool CollisionRules::LayersCollide(int a, int b) const {
    return (masks_[LayerIndex(a)] >> LayerIndex(b)) & 1u;
}

void CollisionRules::Ignore(Collider& a, Collider& b, bool ignore) {
    if (ignore) {
        a.state().ignored.insert(b.state().id);
        b.state().ignored.insert(a.state().id);
    } else {
        a.state().ignored.erase(b.state().id);
        b.state().ignored.erase(a.state().id);
    }
}

bool CollisionRules::Ignoring(const Collider& a, const Collider& b) {
    const auto& set = a.state().ignored;
    return !set.empty() && set.count(b.state().id) > 0;
}

LayerMask CollisionRules::CollidesWith(LayerMask layers) const {
    LayerMask with = 0;
    // Stops after the highest set bit: layers 5 (bits 0 and 2) joins the masks of layers 0 and 2.
    for (unsigned layer = 0; layers != 0; ++layer, layers >>= 1) {
        if (layers & 1u) {
            with |= masks_[layer];
        }
    }
    return with;
}

bool CollisionRules::MayTouch(const Collider& a, const Collider& b) const {
    // This is the body recorded when the volume was last attached, not a new search up the
    // parents.
    const PhysicsBody* bodyA = a.state().body;
    const PhysicsBody* bodyB = b.state().body;
    if (bodyA == bodyB) {
        return false;  // both static, or parts of one body
    }
    return LayersCollide(a.object().layer(), b.object().layer()) && !Ignoring(a, b);
}

}  // namespace engine
