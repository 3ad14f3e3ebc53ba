#pragma once

// Bullet's dynamics world, able to drop the contacts it predicts for fast bodies (inside the
// physics folder).

#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>

namespace engine {

class BulletDynamicsWorld : public btDiscreteDynamicsWorld {
public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

    // Bullet keeps the contacts it predicted for fast bodies until its next step, and keeps
    // them even for bodies removed in between; dropping them once a step is read leaves no
    // contact that outlives its bodies.
    void ForgetPredictedContacts() { releasePredictiveContacts(); }
};

}  // namespace engine
