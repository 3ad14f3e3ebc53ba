/*
 * Answers ray, line, sphere cast and sphere overlap questions from Bullet's collision world. Each
 * public query first turns away unusable input, then runs SyncIn and RefreshBounds, and only then
 * asks Bullet, with a LayerFilter deciding which volumes count. Casts return the closest hit; the
 * overlap query takes rough candidates from the broadphase and tests each volume exactly.
 */
#include "platform/physics/bullet_math.h"
#include "platform/physics/bullet_objects.h"
#include "platform/physics/cast_callbacks.h"
#include "platform/physics/collider.h"
#include "platform/physics/collider_state.h"
#include "platform/physics/physics_world_impl.h"
#include "platform/physics/volume_filter.h"

#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Casts reach at most this far, so "endless" distances stay finite for Bullet.
constexpr float kLongest = 1e6f;

// The comparisons are also false for NaN, so such distances and directions are refused. Raycast
// and SphereCast cap an infinite distance before asking; Linecast does not, so an infinite line is
// refused here.
bool Usable(Vec3 direction, float maxDistance) {
    return maxDistance > 0 && std::isfinite(maxDistance) && glm::length(direction) > 1e-12f;
}

// Gathers every object whose broadphase bounds meet the tested box. This is a rough list: an
// object in it may still lie outside the sphere.
class BoundsCollector final : public btBroadphaseAabbCallback {
public:
    explicit BoundsCollector(std::vector<const btCollisionObject*>& found) : found_(found) {}
    bool process(const btBroadphaseProxy* proxy) override {
        found_.push_back(static_cast<const btCollisionObject*>(proxy->m_clientObject));
        return true;
    }

private:
    // Not owned; the vector must outlive the collector.
    std::vector<const btCollisionObject*>& found_;
};

}  // namespace

// Fills hit only when it returns true. Bullet reports the hit as a fraction of the segment, so
// 0.25 of a segment 20 long gives a distance of 5.
bool PhysicsWorld::Impl::CastRay(Vec3 from, Vec3 to, const VolumeFilter& volumes, RaycastHit& hit) {
    const btVector3 start = ToBullet(from);
    const btVector3 end = ToBullet(to);
    VolumeRayCallback result(start, end, volumes);
    bullet.rayTest(start, end, result);
    if (!result.hasHit()) {
        return false;
    }
    hit.collider = result.hitVolume;
    hit.point = ToEngine(result.m_hitPointWorld);
    hit.normal = Normalized(ToEngine(result.m_hitNormalWorld));
    hit.distance = glm::length(to - from) * result.m_closestHitFraction;
    return true;
}

bool PhysicsWorld::Raycast(Vec3 origin, Vec3 direction, RaycastHit& hit, float maxDistance,
                           LayerMask mask, QueryTriggers triggers) {
    maxDistance = std::min(maxDistance, kLongest);
    if (!Usable(direction, maxDistance)) {
        return false;
    }
    impl_->SyncIn();
    impl_->RefreshBounds();
    const Vec3 to = origin + glm::normalize(direction) * maxDistance;
    return impl_->CastRay(origin, to, LayerFilter(mask, triggers), hit);
}

bool PhysicsWorld::Linecast(Vec3 from, Vec3 to, RaycastHit& hit, LayerMask mask,
                            QueryTriggers triggers) {
    // The line's own length serves as the distance, so a line whose ends coincide hits nothing.
    if (!Usable(to - from, glm::length(to - from))) {
        return false;
    }
    impl_->SyncIn();
    impl_->RefreshBounds();
    return impl_->CastRay(from, to, LayerFilter(mask, triggers), hit);
}

bool PhysicsWorld::SphereCast(Vec3 origin, float radius, Vec3 direction, RaycastHit& hit,
                              float maxDistance, LayerMask mask, QueryTriggers triggers) {
    maxDistance = std::min(maxDistance, kLongest);
    if (!Usable(direction, maxDistance) || radius <= 0) {
        return false;
    }
    impl_->SyncIn();
    impl_->RefreshBounds();
    const Vec3 to = origin + glm::normalize(direction) * maxDistance;
    const btVector3 start = ToBullet(origin);
    const btVector3 end = ToBullet(to);
    const LayerFilter volumes(mask, triggers);
    VolumeSphereCallback result(start, end, radius, volumes);
    btSphereShape sphere(radius);
    // A sphere is the same whichever way it is turned, so the sweep needs no rotation.
    const btQuaternion still = btQuaternion::getIdentity();
    impl_->bullet.convexSweepTest(&sphere, btTransform(still, start), btTransform(still, end),
                                  result);
    if (!result.hasHit()) {
        return false;
    }
    hit.collider = result.hitVolume;
    hit.point = ToEngine(result.m_hitPointWorld);
    hit.normal = Normalized(ToEngine(result.m_hitNormalWorld));
    // This is how far the sphere's centre travels before touching, not the distance from origin to
    // hit.point.
    hit.distance = maxDistance * result.m_closestHitFraction;
    return true;
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(Vec3 centre, float radius, LayerMask mask,
                                                   QueryTriggers triggers) {
    std::vector<Collider*> found;
    // Written this way round so that NaN is refused as well as negative radii. Zero is allowed.
    if (!(radius >= 0)) {
        return found;
    }
    impl_->SyncIn();
    impl_->RefreshBounds();
    std::vector<const btCollisionObject*> candidates;
    BoundsCollector collect(candidates);
    const btVector3 reach(radius, radius, radius);
    // The box encloses the sphere: radius 2 around the origin gives -2 to 2 on each axis. Its
    // corners lie outside the sphere, hence the OverlapsSphere test below.
    impl_->broadphase.aabbTest(ToBullet(centre) - reach, ToBullet(centre) + reach, collect);
    const LayerFilter volumes(mask, triggers);
    for (const btCollisionObject* object : candidates) {
        // One Bullet object can hold several volumes, so each is filtered and tested by itself.
        ForEachVolume(object, [&](Collider& volume) {
            if (volumes.Accept(volume) && volume.OverlapsSphere(centre, radius)) {
                found.push_back(&volume);
            }
        });
    }
    // Sorting by id makes the result independent of the order in which the broadphase reports
    // objects. It also brings repeats of a volume together, which unique needs, as it drops only
    // neighbouring equals.
    std::sort(found.begin(), found.end(),
              [](const Collider* a, const Collider* b) { return a->state().id < b->state().id; });
    found.erase(std::unique(found.begin(), found.end()), found.end());
    return found;
}

}  // namespace engine
