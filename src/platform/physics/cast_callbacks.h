#pragma once

// Bullet ray and sphere cast callbacks that stop only at volumes a filter accepts, telling
// the volume even when it is one part of a compound body (inside the physics folder only).

#include "platform/base/math.h"

#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>

#include <vector>

namespace engine {

class Collider;
class VolumeFilter;

class VolumeRayCallback : public btCollisionWorld::ClosestRayResultCallback {
public:
    VolumeRayCallback(const btVector3& from, const btVector3& to, const VolumeFilter& filter);

    bool needsCollision(btBroadphaseProxy* proxy) const override;
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result,
                             bool normalInWorldSpace) override;

    // A surface this close to the ray's start counts as one it starts inside of.
    static constexpr float kInside = 1e-5f;
    // Surfaces the ray starts inside of or leaves are passed through (for sweeps).
    bool onlyEntering = false;
    // Plane volumes are passed through (sweeps test them themselves).
    bool skipPlanes = false;
    // When set, the volumes of trigger objects whose bounds the ray passes are listed here
    // and not hit (sweeps test them themselves).
    std::vector<Collider*>* nearTriggers = nullptr;
    Collider* hitVolume = nullptr;

private:
    const VolumeFilter& filter_;
};

class VolumeSphereCallback : public btCollisionWorld::ClosestConvexResultCallback {
public:
    VolumeSphereCallback(const btVector3& from, const btVector3& to, float radius,
                         const VolumeFilter& filter);

    bool needsCollision(btBroadphaseProxy* proxy) const override;
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result,
                             bool normalInWorldSpace) override;

    Collider* hitVolume = nullptr;

private:
    Vec3 origin_;
    float radius_;
    const VolumeFilter& filter_;
};

}  // namespace engine
