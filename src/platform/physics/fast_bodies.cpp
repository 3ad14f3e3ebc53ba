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
    if (records.empty()) {
        return;
    }
    planes.clear();
    for (Collider* plane : solidPlanes) {
        const Transform& t = plane->transform();
        planes.push_back(
            {plane, ToBullet(t.rotation() * kUp), ToBullet(t.TransformPoint(plane->center))});
    }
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
    const btTransform start = rigid.getWorldTransform();
    btTransform placement = start;
    const bool turning = !rigid.getAngularVelocity().isZero() || !rigid.getTotalTorque().isZero();
    if (turning) {
        rigid.applyGravity();
        rigid.integrateVelocities(step);
        rigid.applyDamping(step);
        rigid.predictIntegratedTransform(step, placement);
    } else {
        // As rounds fly: Bullet's integration without its rotation.
        btVector3 velocity =
            rigid.getLinearVelocity() +
            (rigid.getTotalForce() * rigid.getInvMass() + rigid.getGravity()) * step;
        if (rigid.getLinearDamping() > 0) {
            velocity *= btPow(btScalar(1) - rigid.getLinearDamping(), step);
        }
        rigid.setLinearVelocity(velocity);
        placement.setOrigin(start.getOrigin() + velocity * step);
    }
    rigid.clearForces();
    const btVector3 next = rigid.getLinearVelocity();
    s.velocityBefore = ToEngine(next);
    const btScalar speed = next.length();
    const btScalar travel = speed * step;
    const btVector3 from = start * ToBullet(s.sweptOffset);
    s.sweptStart = ToEngine(from);
    s.sweptEnd = s.sweptStart;

    if (travel >= kStill) {
        const btVector3 direction = next / speed;
        const float radius = s.sweptRadius;
        // Far enough to find a surface met at a slant of a few degrees.
        const btScalar reach = travel + radius / kGrazing;
        Collider& mover = *s.parts.front();
        const SweepHit hit = Sweep(mover, from, from + direction * reach);
        if (hit.volume) {
            // Back from the hit along the path until the sphere just touches the surface.
            const btScalar facing = std::max<btScalar>(-direction.dot(hit.normal), kGrazing);
            btScalar advance = hit.fraction * reach - radius / facing;
            if (advance <= travel) {
                advance = std::max<btScalar>(advance, 0);
                const btScalar inward = next.dot(hit.normal);
                const btVector3 along = inward < 0 ? next - hit.normal * inward : next;
                const btScalar left = step * (1 - advance / travel);
                placement.setOrigin(start.getOrigin() + direction * advance + along * left);
                rigid.setLinearVelocity(along);
                PushTarget(hit, rigid, next);
                touches.Offer(mover, *hit.volume, ToEngine(hit.point), ToEngine(hit.normal), 0);
            }
        }
        const btVector3 end = placement * ToBullet(s.sweptOffset);
        s.sweptEnd = ToEngine(end);
        for (Collider* trigger : nearTriggers) {
            if (rules.MayTouch(mover, *trigger) &&
                (trigger->OverlapsSphere(s.sweptEnd, radius) ||
                 Crosses(*trigger->state().standalone, from, end))) {
                touches.Offer(mover, *trigger, s.sweptEnd, Vec3(0), 0);
            }
        }
    }
    if (!(placement == start)) {
        if (turning) {
            rigid.proceedToTransform(placement);
        } else {
            rigid.setWorldTransform(placement);
            rigid.setInterpolationWorldTransform(placement);
        }
        WritePlacement(body);
    }
}

// The nearest solid surface the ray from `from` to `to` enters: Bullet's world for volumes,
// the solid planes worked out here (Bullet meets a plane as two huge triangles).
PhysicsWorld::Impl::SweepHit PhysicsWorld::Impl::Sweep(const Collider& mover, const btVector3& from,
                                                       const btVector3& to) {
    TouchFilter filter(rules, mover);
    VolumeRayCallback ray(from, to, filter);
    ray.onlyEntering = true;
    ray.skipPlanes = true;
    nearTriggers.clear();
    ray.nearTriggers = &nearTriggers;
    bullet.rayTest(from, to, ray);
    SweepHit hit;
    if (ray.hasHit()) {
        hit = {ray.hitVolume, ray.m_collisionObject, ray.m_closestHitFraction,
               ray.m_hitNormalWorld.normalized(), ray.m_hitPointWorld};
    }
    const btScalar length = (to - from).length();
    for (const PlacedPlane& plane : planes) {
        const btScalar above = (from - plane.point).dot(plane.normal);
        const btScalar below = (to - plane.point).dot(plane.normal);
        if (above <= 0 || below >= 0) {
            continue;  // starts inside, or does not reach it
        }
        const btScalar fraction = above / (above - below);
        if (fraction < hit.fraction && fraction * length >= VolumeRayCallback::kInside &&
            filter.Accept(*plane.volume)) {
            hit = {plane.volume, nullptr, fraction, plane.normal, from.lerp(to, fraction)};
        }
    }
    return hit;
}

// The momentum a fast body loses on a dynamic body goes to that body.
void PhysicsWorld::Impl::PushTarget(const SweepHit& hit, const btRigidBody& mover,
                                    const btVector3& velocity) {
    PhysicsBody* other = BodyOf(hit.object);
    if (!other || other->isKinematic || !other->state().inBullet) {
        return;
    }
    btRigidBody& target = *other->state().rigid;
    const btScalar approach = -velocity.dot(hit.normal);
    const btScalar massA = 1 / mover.getInvMass();
    const btScalar massB = target.getInvMass() > 0 ? 1 / target.getInvMass() : 0;
    if (approach > 0 && massB > 0) {
        const btScalar impulse = approach * massA * massB / (massA + massB);
        target.activate(true);
        target.applyImpulse(-hit.normal * impulse,
                            hit.point - target.getWorldTransform().getOrigin());
    }
}

}  // namespace engine
