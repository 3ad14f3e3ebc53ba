#pragma once

// Bullet shapes for collision volumes.

#include "platform/physics/collider_shape.h"

#include <memory>

class btCollisionShape;

namespace engine {

// A shape for a volume already scaled to world size.
std::unique_ptr<btCollisionShape> MakeBulletShape(const ColliderShape& scaled);

}  // namespace engine
