#include "platform/core/game_object.h"
#include "platform/physics/body_state.h"
#include "platform/physics/bullet_math.h"
#include "platform/physics/bullet_objects.h"
#include "platform/physics/cast_callbacks.h"
#include "platform/physics/collider.h"
#include "platform/physics/collider_state.h"
#include "platform/physics/physics_body.h"
#include "platform/physics/physics_world_impl.h"
#include "platform/physics/volume_filter.h"

#include <BulletCollision/CollisionShapes/btCollisionShape.h>

#include <algorithm>

namespace engine {

namespace {

constexpr btScalar kGrazing = 0.05f;
constexpr btScalar kStill = 1e-6f;

// Whether the segment from `from` to `to` enters the volume's own Bullet object.
bool Crosses(btCollisionObject& object, const btVector3& from, const btVector3& to) {
    if ((to - from).length2() < kStill * kStill) {
        return false;
    }
    btCollisionWorld::ClosestRayResultCallback result(from, to);
    btCollisionWorld::rayTestSingle(btTransform(btQuaternion::getIdentity(), from),
                                    btTransform(btQuaternion::getIdentity(), to), &object,
                                    object.getCollisionShape(), object.getWorldTransform(), result);
    return result.hasHit();
}

}  // namespace

void PhysicsWorld::Impl::StepFastBodies(float step) {
    for (PhysicsBody* body : records) {
        StepFastBody(*body, step);
    }
    fastPairs.Find(records, rules, touches);
}

// A fast body moves as Bullet would move it (forces, gravity, damping, then the new velocity
// over the step), swept by one ray from its sphere's centre along that motion. When the
// sphere would meet a solid volume it stops where it just touches the surface, keeps only the
// part of its velocity along the surface for the rest of the step, passes the momentum it
// loses to a body it hits, and the pair touches. Triggers touch while the sphere overlaps
// them at the end of the step, or when its path crosses them.
void PhysicsWorld::Impl::StepFastBody(PhysicsBody& body, float step) {
    BodyState& s = body.state();
    btRigidBody& rigid = *s.rigid;
    const btTransform& start = rigid.getWorldTransform();
    btTransform placement = start;
    if (rigid.getAngularVelocity().isZero() && rigid.getTotalTorque().isZero()) {
        // Not turning, as rounds fly: Bullet's integration without its rotation.
        btVector3 velocity =
            rigid.getLinearVelocity() +
            (rigid.getTotalForce() * rigid.getInvMass() + rigid.getGravity()) * step;
        velocity *= btPow(btScalar(1) - rigid.getLinearDamping(), step);
        rigid.setLinearVelocity(velocity);
        placement.setOrigin(start.getOrigin() + velocity * step);
    } else {
        rigid.applyGravity();
        rigid.integrateVelocities(step);
        rigid.applyDamping(step);
        rigid.predictIntegratedTransform(step, placement);
    }
    rigid.clearForces();
    const btVector3 next = rigid.getLinearVelocity();
    s.velocityBefore = ToEngine(next);
    const btScalar speed = next.length();
    const btScalar travel = speed * step;
    s.sweptStart = ToEngine(start * ToBullet(s.sweptOffset));
    s.sweptEnd = s.sweptStart;
    if (travel < kStill) {
        if (!(placement == start)) {
            rigid.proceedToTransform(placement);
            WritePlacement(body);
        }
        return;
    }

    const btVector3 direction = next / speed;
    const btVector3 from = start * ToBullet(s.sweptOffset);
    const float radius = s.sweptRadius;
    // Far enough to find a surface met at a slant of a few degrees.
    const btScalar reach = travel + radius / kGrazing;
    const btVector3 to = from + direction * reach;

    Collider& mover = *s.parts.front();
    TouchFilter filter(rules, mover);
    VolumeRayCallback hit(from, to, filter);
    hit.onlyEntering = true;
    nearTriggers.clear();
    hit.nearTriggers = &nearTriggers;
    bullet.rayTest(from, to, hit);

    if (hit.hasHit()) {
        // Back from the hit along the path until the sphere just touches the surface.
        const btVector3 normal = hit.m_hitNormalWorld.normalized();
        const btScalar facing = std::max<btScalar>(-direction.dot(normal), kGrazing);
        btScalar advance = hit.m_closestHitFraction * reach - radius / facing;
        if (advance <= travel) {
            advance = std::max<btScalar>(advance, 0);
            const btScalar inward = next.dot(normal);
            const btVector3 along = inward < 0 ? next - normal * inward : next;
            const btScalar left = step * (1 - advance / travel);
            placement.setOrigin(start.getOrigin() + direction * advance + along * left);
            rigid.setLinearVelocity(along);
            PushTarget(hit, rigid, next, normal);
            touches.Offer(mover, *hit.hitVolume, ToEngine(hit.m_hitPointWorld), ToEngine(normal),
                          0);
        }
    }
    const btVector3 end = placement * ToBullet(s.sweptOffset);
    s.sweptEnd = ToEngine(end);
    for (Collider* trigger : nearTriggers) {
        if (!rules.MayTouch(mover, *trigger) || !trigger->state().standalone) {
            continue;
        }
        const Vec3 at = ToEngine(end);
        if (trigger->OverlapsSphere(at, radius) ||
            Crosses(*trigger->state().standalone, from, end)) {
            touches.Offer(mover, *trigger, at, Vec3(0), 0);
        }
    }
    rigid.proceedToTransform(placement);
    WritePlacement(body);
}

// The momentum a fast body loses on a dynamic body goes to that body.
void PhysicsWorld::Impl::PushTarget(const VolumeRayCallback& hit, const btRigidBody& mover,
                                    const btVector3& velocity, const btVector3& normal) {
    PhysicsBody* other = BodyOf(hit.m_collisionObject);
    if (!other || other->isKinematic || !other->state().inBullet) {
        return;
    }
    btRigidBody& target = *other->state().rigid;
    const btScalar approach = -velocity.dot(normal);
    const btScalar massA = 1 / mover.getInvMass();
    const btScalar massB = target.getInvMass() > 0 ? 1 / target.getInvMass() : 0;
    if (approach > 0 && massB > 0) {
        const btScalar impulse = approach * massA * massB / (massA + massB);
        target.activate(true);
        target.applyImpulse(-normal * impulse,
                            hit.m_hitPointWorld - target.getWorldTransform().getOrigin());
    }
}

}  // namespace engine
