/*
 * Narrows Bullet's ray and sphere casts to the volumes a filter accepts. needsCollision first
 * drops whole objects before their shapes are tested; addSingleResult then judges the one volume
 * that was hit, because a compound body can mix accepted and refused parts. A refused hit returns
 * the closest fraction unchanged, so the cast carries on as if that surface were not there.
 */
#include "platform/physics/cast_callbacks.h"

#include "platform/physics/bullet_math.h"
#include "platform/physics/bullet_objects.h"
#include "platform/physics/collider.h"
#include "platform/physics/volume_filter.h"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

namespace engine {

namespace {

bool AcceptsAny(const btBroadphaseProxy* proxy, const VolumeFilter& filter) {
    // The object's layers first (see PairFilter).
    if ((static_cast<LayerMask>(proxy->m_collisionFilterGroup) & filter.Reach()) == 0) {
        return false;
    }
    const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    bool any = false;
    // One accepted part is enough to let the object through; after it the filter is not asked
    // again.
    ForEachVolume(object, [&](const Collider& volume) { any = any || filter.Accept(volume); });
    return any;
}

int ChildOf(const btCollisionWorld::LocalShapeInfo* info) {
    // For a compound shape Bullet reports the child's index in the triangle field; -1 means no
    // child is known.
    return info ? info->m_triangleIndex : -1;
}

}  // namespace

VolumeRayCallback::VolumeRayCallback(const btVector3& from, const btVector3& to,
                                     const VolumeFilter& filter)
    : ClosestRayResultCallback(from, to), filter_(filter) {
    // Exact normals and distances on boxes and capsules.
    m_flags |= btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
}

bool VolumeRayCallback::needsCollision(btBroadphaseProxy* proxy) const {
    if ((static_cast<LayerMask>(proxy->m_collisionFilterGroup) & filter_.Reach()) == 0) {
        return false;
    }
    const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    if (skipPlanes && object->getCollisionShape()->getShapeType() == STATIC_PLANE_PROXYTYPE) {
        return false;
    }
    // Triggers are listed and refused, so they never stop or shorten the ray. Only the layer test
    // above has been applied to them, so whoever reads the list must still judge each volume.
    if (nearTriggers) {
        if (object->getCollisionFlags() & btCollisionObject::CF_NO_CONTACT_RESPONSE) {
            if (Collider* volume = VolumeOf(object, -1)) {
                nearTriggers->push_back(volume);
            }
            return false;
        }
    }
    return AcceptsAny(proxy, filter_);
}

btScalar VolumeRayCallback::addSingleResult(btCollisionWorld::LocalRayResult& result,
                                            bool normalInWorldSpace) {
    Collider* volume = VolumeOf(result.m_collisionObject, ChildOf(result.m_localShapeInfo));
    if (!volume || !filter_.Accept(*volume)) {
        return m_closestHitFraction;
    }
    if (onlyEntering) {
        // The normal may come in the object's own space and must be turned to world space before
        // it is compared with the ray.
        const btVector3 normal = normalInWorldSpace
                                     ? result.m_hitNormalLocal
                                     : result.m_collisionObject->getWorldTransform().getBasis() *
                                           result.m_hitNormalLocal;
        const btVector3 along = m_rayToWorld - m_rayFromWorld;
        // Fraction times length is the distance from the start: 0.000001 of a ray 5 long is
        // 0.000005, under kInside, so it counts as starting inside.
        const bool startsInside = result.m_hitFraction * along.length() < kInside;
        // A normal pointing along the ray means the surface is being left, and a zero product
        // means the ray runs parallel to it.
        if (startsInside || normal.dot(along) >= 0) {
            return m_closestHitFraction;
        }
    }
    // Set only past every refusal, so it names the same hit whose fraction and normal the base
    // call stores.
    hitVolume = volume;
    return ClosestRayResultCallback::addSingleResult(result, normalInWorldSpace);
}

VolumeSphereCallback::VolumeSphereCallback(const btVector3& from, const btVector3& to, float radius,
                                           const VolumeFilter& filter)
    : ClosestConvexResultCallback(from, to),
      origin_(ToEngine(from)),
      radius_(radius),
      filter_(filter) {}

bool VolumeSphereCallback::needsCollision(btBroadphaseProxy* proxy) const {
    return AcceptsAny(proxy, filter_);
}

btScalar VolumeSphereCallback::addSingleResult(btCollisionWorld::LocalConvexResult& result,
                                               bool normalInWorldSpace) {
    Collider* volume = VolumeOf(result.m_hitCollisionObject, ChildOf(result.m_localShapeInfo));
    // A volume the sphere already overlaps at its start is no hit, which lets the cast reach the
    // ones beyond it.
    if (!volume || !filter_.Accept(*volume) || volume->OverlapsSphere(origin_, radius_)) {
        return m_closestHitFraction;
    }
    hitVolume = volume;
    return ClosestConvexResultCallback::addSingleResult(result, normalInWorldSpace);
}

}  // namespace engine
