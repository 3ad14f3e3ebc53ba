#pragma once

// Conversions between the engine's math types and Bullet's (inside the physics folder only).
// Everything that enters Bullet passes here, and assertion builds stop at a value that is not
// finite: Bullet would carry it on silently into every body it touches.

#include "platform/base/assertion.h"
#include "platform/base/math.h"

#include <LinearMath/btTransform.h>

#include <cmath>

namespace engine {

inline btVector3 ToBullet(Vec3 v) {
    GUNNER_ASSERT(std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z),
                  "a vector that is not finite given to Bullet");
    return {v.x, v.y, v.z};
}

inline btQuaternion ToBullet(Quat q) {
    GUNNER_ASSERT(
        std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w),
        "a rotation that is not finite given to Bullet");
    return {q.x, q.y, q.z, q.w};
}

inline btTransform ToBullet(Quat rotation, Vec3 position) {
    return btTransform(ToBullet(rotation), ToBullet(position));
}

inline Vec3 ToEngine(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}

inline Quat ToEngine(const btQuaternion& q) {
    return Quat(q.w(), q.x(), q.y(), q.z());
}

}  // namespace engine
