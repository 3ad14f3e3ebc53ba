#pragma once

// Bullet's collision dispatcher with two shortcuts (inside the physics folder only):
// - a sphere trigger only needs to know whether anything overlaps it, and a sphere can tell
//   that of every volume at once (Collider::OverlapsSphere), where Bullet would find full
//   contacts with each part of a compound body;
// - an endless plane's bounds meet every body's, so a body whose bounds stay clear of the
//   plane's surface is not tested against it part by part.
// Other pairs go to Bullet as usual.

#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>

namespace engine {

class Collider;
class CollisionRules;
class TouchTracker;

class VolumeDispatcher : public btCollisionDispatcher {
public:
    VolumeDispatcher(btCollisionConfiguration& configuration, const CollisionRules& rules,
                     TouchTracker& touches);

private:
    static void Near(btBroadphasePair& pair, btCollisionDispatcher& dispatcher,
                     const btDispatcherInfo& info);
    void TouchTrigger(Collider& trigger, const btCollisionObject& other);

    const CollisionRules& rules_;
    TouchTracker& touches_;
};

}  // namespace engine
