#pragma once

// Conversions between the engine's math types and Bullet's (inside the physics folder only).

#include "platform/core/math.h"

#include <LinearMath/btTransform.h>

namespace engine {

inline btVector3 ToBullet(Vec3 v) {
    return {v.x, v.y, v.z};
}

inline btQuaternion ToBullet(Quat q) {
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
