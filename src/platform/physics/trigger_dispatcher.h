#pragma once

// Bullet's collision dispatcher, with sphere triggers worked out here (inside the physics
// folder only). A trigger only needs to know whether anything overlaps it, and a sphere can
// tell that of every volume at once (Collider::OverlapsSphere), where Bullet would find full
// contacts with each part of a compound body. Other pairs go to Bullet as usual.

#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>

namespace engine {

class CollisionRules;
class TouchTracker;

class TriggerDispatcher : public btCollisionDispatcher {
public:
    TriggerDispatcher(btCollisionConfiguration& configuration, const CollisionRules& rules,
                      TouchTracker& touches);

private:
    static void Near(btBroadphasePair& pair, btCollisionDispatcher& dispatcher,
                     const btDispatcherInfo& info);

    const CollisionRules& rules_;
    TouchTracker& touches_;
};

}  // namespace engine
