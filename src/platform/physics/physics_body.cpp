/*
 * Passes motion calls on to the Bullet rigid body kept in the component's BodyState, converting
 * vectors and degrees on the way. That rigid body exists from construction, so velocities can be
 * read and set before the component is enabled. Enabling adds the component to its world's physics
 * and disabling takes it out. Setters and pushes wake the body, and pushes on a kinematic body are
 * dropped.
 */
#include "platform/physics/physics_body.h"

#include "platform/core/world.h"
#include "platform/physics/body_state.h"
#include "platform/physics/bullet_math.h"
#include "platform/physics/physics_world.h"

#include <algorithm>

namespace engine {

namespace {
constexpr float kSmallestMass = 1e-6f;
// Bodies slower than this for two seconds fall asleep.
constexpr float kSleepSpeed = 0.1f;
// Bullet takes this in radians per second, unlike this class's own calls: 0.1 is about 5.7 degrees
// per second.
constexpr float kSleepTurn = 0.1f;
constexpr float kTurnDamping = 0.05f;
}  // namespace

BodyState::BodyState() {
    btRigidBody::btRigidBodyConstructionInfo info(1, nullptr, &empty, btVector3(1, 1, 1));
    info.m_angularDamping = kTurnDamping;
    info.m_linearSleepingThreshold = kSleepSpeed;
    info.m_angularSleepingThreshold = kSleepTurn;
    rigid = std::make_unique<btRigidBody>(info);
}

PhysicsBody::PhysicsBody() : state_(std::make_unique<BodyState>()) {}

PhysicsBody::~PhysicsBody() = default;

void PhysicsBody::Describe(Fields& fields) {
    Component::Describe(fields);
    GUNNER_FIELD(fields, mass);
    GUNNER_FIELD(fields, useGravity);
    GUNNER_FIELD(fields, isKinematic);
}

void PhysicsBody::OnEnable() {
    PhysicsWorld::Of(world()).Add(*this);
}

void PhysicsBody::OnDisable() {
    // The world pointer is null once the physics world has been destroyed, and then there is
    // nothing to leave.
    if (state_->world) {
        state_->world->Remove(*this);
    }
}

Vec3 PhysicsBody::velocity() const {
    return ToEngine(state_->rigid->getLinearVelocity());
}

void PhysicsBody::SetVelocity(Vec3 velocity) {
    state_->rigid->setLinearVelocity(ToBullet(velocity));
    // A sleeping body would hold its new velocity without moving.
    state_->rigid->activate(true);
}

Vec3 PhysicsBody::angularVelocity() const {
    return glm::degrees(ToEngine(state_->rigid->getAngularVelocity()));
}

void PhysicsBody::SetAngularVelocity(Vec3 degreesPerSecond) {
    state_->rigid->setAngularVelocity(ToBullet(glm::radians(degreesPerSecond)));
    state_->rigid->activate(true);
}

void PhysicsBody::AddForce(Vec3 force, ForceMode mode) {
    if (isKinematic) {
        return;
    }
    btRigidBody& rigid = *state_->rigid;
    // For mass 2 and a push of 10, Force and Impulse give 5, while Acceleration and VelocityChange
    // give 10.
    const float m = std::max(mass.get(), kSmallestMass);
    switch (mode) {
        case ForceMode::Force:
            rigid.applyCentralForce(ToBullet(force));
            break;
        case ForceMode::Acceleration:
            rigid.applyCentralForce(ToBullet(force * m));
            break;
        case ForceMode::Impulse:
            rigid.setLinearVelocity(rigid.getLinearVelocity() + ToBullet(force / m));
            break;
        case ForceMode::VelocityChange:
            rigid.setLinearVelocity(rigid.getLinearVelocity() + ToBullet(force));
            break;
    }
    rigid.activate(true);
}

void PhysicsBody::AddForceAtPosition(Vec3 force, Vec3 position, ForceMode mode) {
    if (isKinematic) {
        return;
    }
    AddForce(force, mode);
    btRigidBody& rigid = *state_->rigid;
    // The arm runs from the object's position: a push of 10 along y, applied 2 along x from it,
    // gives a torque of 20 about z.
    const Vec3 torque = glm::cross(position - transform().position(), force);
    const float m = std::max(mass.get(), kSmallestMass);
    switch (mode) {
        case ForceMode::Force:
            rigid.applyTorque(ToBullet(torque));
            break;
        case ForceMode::Acceleration:
            rigid.applyTorque(ToBullet(torque * m));
            break;
        case ForceMode::Impulse:
            rigid.applyTorqueImpulse(ToBullet(torque));
            break;
        case ForceMode::VelocityChange:
            rigid.applyTorqueImpulse(ToBullet(torque * m));
            break;
    }
}

void PhysicsBody::AddExplosionForce(float force, Vec3 centre, float radius, float upwardsModifier,
                                    ForceMode mode) {
    const Vec3 position = transform().position();
    const float distance = glm::length(position - centre);
    if (radius <= 0 || distance >= radius) {
        return;
    }
    // Only the direction uses the lowered centre; the strength uses the true distance, so force
    // 100, radius 10 and distance 4 push with 60.
    Vec3 away = position - (centre - kUp * upwardsModifier);
    away = glm::length(away) > 1e-6f ? glm::normalize(away) : kUp;
    AddForce(away * (force * (1 - distance / radius)), mode);
}

bool PhysicsBody::IsSleeping() const {
    // A body outside Bullet's world, such as a fast one, counts as awake.
    return state_->inBullet && !state_->rigid->isActive();
}

void PhysicsBody::WakeUp() {
    state_->rigid->activate(true);
}

}  // namespace engine
