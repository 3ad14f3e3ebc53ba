/*
 * Turns a world-scaled volume description into the matching Bullet shape, owned by the caller. The
 * meaning of extent depends on the kind: a radius in x for spheres, full edge lengths for boxes,
 * radius and total height for capsules, nothing for planes. Sizes are raised to a small minimum,
 * so zero or negative input still gives a shape with some thickness.
 */
#include "platform/physics/shape_factory.h"

#include "platform/physics/bullet_math.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletCollision/CollisionShapes/btStaticPlaneShape.h>

#include <algorithm>

namespace engine {

namespace {
// Bullet keeps a box's rounding margin inside its size; tiny boxes need a smaller one.
constexpr float kBoxMargin = 0.04f;
constexpr float kSmallest = 1e-4f;
}  // namespace

std::unique_ptr<btCollisionShape> MakeBulletShape(const ColliderShape& scaled) {
    switch (scaled.kind) {
        case ColliderShape::Kind::Sphere:
            return std::make_unique<btSphereShape>(std::max(scaled.extent.x, kSmallest));
        case ColliderShape::Kind::Box: {
            const Vec3 half = glm::max(scaled.extent * 0.5f, Vec3(kSmallest));
            auto box = std::make_unique<btBoxShape>(ToBullet(half));
            const float smallest = std::min({half.x, half.y, half.z});
            // Half extents of 0.02 get a margin of 0.01; from 0.08 upward the usual 0.04 applies.
            box->setMargin(std::min(kBoxMargin, smallest * 0.5f));
            return box;
        }
        case ColliderShape::Kind::Capsule: {
            const float radius = std::max(scaled.extent.x, kSmallest);
            // Bullet wants the distance between the cap centres, not the total height: height 2
            // with radius 0.5 gives 1. A height below two radii gives 0, which is a ball.
            const float between = std::max(scaled.extent.y - 2 * radius, 0.0f);
            switch (scaled.axis) {
                case 0:
                    return std::make_unique<btCapsuleShapeX>(radius, between);
                case 2:
                    return std::make_unique<btCapsuleShapeZ>(radius, between);
                default:
                    return std::make_unique<btCapsuleShape>(radius, between);
            }
        }
        case ColliderShape::Kind::Plane:
            return std::make_unique<btStaticPlaneShape>(btVector3(0, 1, 0), 0);
    }
    // Reached only by a kind that none of the cases handles.
    return nullptr;
}

}  // namespace engine
