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

void PhysicsWorld::Impl::Step(float step) {
    SyncIn();
    RefreshBounds(false);
    touches.Begin();
    for (PhysicsBody* body : bodies) {
        BodyState& s = body->state();
        s.velocityBefore = ToEngine(s.rigid->getLinearVelocity());
    }
    SweepFastBodies(step);
    bullet.stepSimulation(step, 0, step);
    WriteBack();
    GatherTouches();
    Deliver();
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
        const btScalar reach = travel + radius;
        const btVector3 to = from + direction * reach;

        Collider& mover = *s.parts.front();
        TouchFilter filter(rules, mover);
        VolumeRayCallback hit(from, to, filter);
        hit.onlyEntering = true;
        bullet.rayTest(from, to, hit);
        if (!hit.hasHit()) {
            continue;
        }
        const btScalar advance = std::max<btScalar>(hit.m_closestHitFraction * reach - radius, 0);
        placement.setOrigin(placement.getOrigin() + direction * advance);
        rigid.setWorldTransform(placement);
        rigid.setInterpolationWorldTransform(placement);

        const btVector3 normal = hit.m_hitNormalWorld.normalized();
        const btScalar inward = velocity.dot(normal);
        if (inward < 0) {
            rigid.setLinearVelocity(velocity - normal * inward);
        }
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
