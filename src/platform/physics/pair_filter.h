#pragma once

// Tells Bullet which pairs of objects, and which parts of compound bodies, may touch
// (inside the physics folder only).

#include <BulletCollision/BroadphaseCollision/btOverlappingPairCache.h>

namespace engine {

class CollisionRules;

class PairFilter final : public btOverlapFilterCallback {
public:
    explicit PairFilter(const CollisionRules& rules);

    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;

private:
    const CollisionRules& rules_;
};

}  // namespace engine
