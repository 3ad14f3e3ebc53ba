/*
 * Handles what collision volumes share: finding their body, testing overlap with a sphere, and
 * joining or leaving the physics world when enabled or disabled. Geometry comes from the virtual
 * shape(), so body lookup and overlap tests work from the subclass's current fields.
 */
#include "platform/physics/collider.h"

#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/physics/collider_state.h"
#include "platform/physics/physics_body.h"
#include "platform/physics/physics_world.h"

#include <algorithm>

namespace engine {

namespace {

std::uint64_t nextColliderId = 1;

Vec3 ClosestOnSegment(Vec3 a, Vec3 b, Vec3 p) {
    const Vec3 ab = b - a;
    const float length2 = glm::dot(ab, ab);
    // Both ends coincide when a capsule has no straight part; returning here avoids dividing by
    // zero.
    if (length2 <= 0) {
        return a;
    }
    return a + ab * Clamp01(glm::dot(p - a, ab) / length2);
}

}  // namespace

Collider::Collider() : state_(std::make_unique<ColliderState>()) {
    state_->id = nextColliderId++;
}

Collider::~Collider() = default;

void Collider::Describe(Fields& fields) {
    Component::Describe(fields);
    GUNNER_FIELD(fields, isTrigger);
    GUNNER_FIELD(fields, center);
}

PhysicsBody* Collider::attachedBody() const {
    // A plane never joins a body, even with one on its own object.
    if (shape().kind == ColliderShape::Kind::Plane) {
        return nullptr;
    }
    for (const Transform* at = &transform(); at; at = at->parent()) {
        for (const auto& component : at->object().components()) {
            auto* body = ComponentAs<PhysicsBody>(component.get());
            // A disabled body is passed over and the search continues upward, so an enabled one on
            // a parent can still be found.
            if (body && body->isActiveAndEnabled()) {
                return body;
            }
        }
    }
    return nullptr;
}

Vec3 Collider::worldCenter() const {
    return transform().TransformPoint(center);
}

bool Collider::OverlapsSphere(Vec3 point, float radius) const {
    const Transform& t = transform();
    const ColliderShape scaled = shape().Scaled(t.lossyScale());
    const Vec3 middle = t.TransformPoint(center);
    const Quat rotation = t.rotation();
    switch (scaled.kind) {
        case ColliderShape::Kind::Sphere:
            return glm::length(point - middle) <= scaled.extent.x + radius;
        case ColliderShape::Kind::Box: {
            const Vec3 half = scaled.extent * 0.5f;
            // Undoing the rotation lets the box be clamped per axis. A centre inside clamps to
            // itself, giving distance 0.
            const Vec3 local = glm::inverse(rotation) * (point - middle);
            const Vec3 nearest = glm::clamp(local, -half, half);
            return glm::length(local - nearest) <= radius;
        }
        case ColliderShape::Kind::Capsule: {
            Vec3 axis(0);
            axis[scaled.axis] = 1;
            // Half the length between the cap centres: height 2 and radius 0.5 give 0.5. A capsule
            // shorter than its two caps becomes a sphere.
            const float reach = std::max(scaled.extent.y * 0.5f - scaled.extent.x, 0.0f);
            const Vec3 along = rotation * axis * reach;
            const Vec3 nearest = ClosestOnSegment(middle - along, middle + along, point);
            return glm::length(point - nearest) <= scaled.extent.x + radius;
        }
        case ColliderShape::Kind::Plane:
            // The distance is signed, so everything below the plane counts as overlapping, however
            // deep.
            return glm::dot(rotation * kUp, point - middle) <= radius;
    }
    return false;
}

void Collider::OnEnable() {
    PhysicsWorld::Of(world()).Add(*this);
}

void Collider::OnDisable() {
    // The world is set only while registered, so an unregistered volume has nothing to remove.
    if (state_->world) {
        state_->world->Remove(*this);
    }
}

}  // namespace engine
