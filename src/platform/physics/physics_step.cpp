#include "platform/physics/body_state.h"
#include "platform/physics/bullet_math.h"
#include "platform/physics/bullet_objects.h"
#include "platform/physics/cast_callbacks.h"
#include "platform/physics/collider.h"
#include "platform/physics/collider_state.h"
#include "platform/physics/physics_body.h"
#include "platform/physics/physics_world_impl.h"
#include "platform/physics/volume_filter.h"

namespace engine {

namespace {
constexpr btScalar kGrazing = 0.05f;
}

void PhysicsWorld::Impl::Step(float step) {
    SyncIn();
    RefreshBounds(false);
    touches.Begin();
    for (PhysicsBody* body : bodies) {
        BodyState& s = body->state();
        s.velocityBefore = ToEngine(s.rigid->getLinearVelocity());
    }
    SweepFastBodies(step);
    ForgetTriggerContacts();
    bullet.stepSimulation(step, 0, step);
    WriteBack();
    GatherTouches();
    bullet.ForgetPredictedContacts();
    Deliver();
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

// Small fast spheres would pass through thin volumes between two steps. Each is swept along
// the motion the coming step will give it; when it would meet a volume it is moved to the
// point of impact and stops moving into the surface, and the step then resolves the touch as
// any other.
void PhysicsWorld::Impl::SweepFastBodies(float step) {
    for (PhysicsBody* body : bodies) {
        BodyState& s = body->state();
        if (!s.swept || !s.inBullet || !s.rigid->isActive()) {
            continue;
        }
        btRigidBody& rigid = *s.rigid;
        const btVector3 velocity = rigid.getLinearVelocity();
        const btVector3 next =
            velocity + (rigid.getTotalForce() * rigid.getInvMass() + rigid.getGravity()) * step;
        s.velocityBefore = ToEngine(next);
        const btScalar travel = next.length() * step;
        const float radius = s.sweptRadius;
        if (travel <= radius) {
            continue;  // the step's own contacts catch it
        }
        const btVector3 direction = next / next.length();
        btTransform placement = rigid.getWorldTransform();
        const btVector3 from = placement * ToBullet(s.sweptOffset);
        // Far enough to find a surface met at a slant of a few degrees.
        const btScalar reach = travel + radius / kGrazing;
        const btVector3 to = from + direction * reach;

        Collider& mover = *s.parts.front();
        TouchFilter filter(rules, mover);
        VolumeRayCallback hit(from, to, filter);
        hit.onlyEntering = true;
        bullet.rayTest(from, to, hit);
        if (!hit.hasHit()) {
            continue;
        }
        // Back from the hit along the path until the sphere just touches the surface.
        const btVector3 normal = hit.m_hitNormalWorld.normalized();
        const btScalar facing = std::max<btScalar>(-direction.dot(normal), kGrazing);
        btScalar advance = hit.m_closestHitFraction * reach - radius / facing;
        if (advance > travel) {
            continue;  // it does not get there this step
        }
        advance = std::max<btScalar>(advance, 0);
        const btScalar inward = velocity.dot(normal);
        const btVector3 along = inward < 0 ? velocity - normal * inward : velocity;
        rigid.setLinearVelocity(along);
        // The step moves it on along the surface for the whole step; it only had what was
        // left after the impact.
        const btScalar before = advance / travel * step;
        placement.setOrigin(placement.getOrigin() + direction * advance - along * before);
        rigid.setWorldTransform(placement);
        rigid.setInterpolationWorldTransform(placement);
        PhysicsBody* other = BodyOf(hit.m_collisionObject);
        if (other && other != body && !other->isKinematic && other->state().inBullet) {
            // The momentum the sphere loses goes to what it hits.
            btRigidBody& target = *other->state().rigid;
            const btScalar approach = -next.dot(normal);
            const btScalar massA = 1 / rigid.getInvMass();
            const btScalar massB = target.getInvMass() > 0 ? 1 / target.getInvMass() : 0;
            if (approach > 0 && massB > 0) {
                const btScalar impulse = approach * massA * massB / (massA + massB);
                target.activate(true);
                target.applyImpulse(-normal * impulse,
                                    hit.m_hitPointWorld - target.getWorldTransform().getOrigin());
            }
        }
        touches.Offer(mover, *hit.hitVolume, ToEngine(hit.m_hitPointWorld), ToEngine(normal), 0);
    }
}

}  // namespace engine
