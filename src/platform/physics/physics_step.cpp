#include "platform/physics/body_state.h"
#include "platform/physics/bullet_math.h"
#include "platform/physics/physics_body.h"
#include "platform/physics/physics_world_impl.h"

namespace engine {

void PhysicsWorld::Impl::Step(float step) {
    stepping = true;
    SyncIn();
    RefreshBounds();
    touches.Begin();
    for (PhysicsBody* body : bulletBodies) {
        BodyState& s = body->state();
        s.velocityBefore = ToEngine(s.rigid->getLinearVelocity());
    }
    // Fast bodies see the world where the step starts, as Bullet's own bodies do.
    StepFastBodies(step);
    ForgetTriggerContacts();
    bullet.stepSimulation(step, 0, step);
    WriteBack();
    GatherTouches();
    bullet.ForgetPredictedContacts();
    CollectEvents();
    stepping = false;
    Validate();
}

// Bullet keeps contact points from step to step, and a volume passing deep through a trigger
// leaves points behind that would hold the overlap until their bounds part. Trigger pairs
// start each step without points, so what they hold afterwards is what that step found.
void PhysicsWorld::Impl::ForgetTriggerContacts() {
    constexpr int kTrigger = btCollisionObject::CF_NO_CONTACT_RESPONSE;
    const int manifolds = dispatcher.getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
        if (manifold.getNumContacts() > 0 &&
            ((manifold.getBody0()->getCollisionFlags() | manifold.getBody1()->getCollisionFlags()) &
             kTrigger)) {
            manifold.clearManifold();
        }
    }
}

}  // namespace engine
