#pragma once

// Makes its object move under physics: gravity, forces, contacts. The volumes (Colliders) on
// its object and on children without a body of their own make up its shape.
//
// Placement and body stay in step: code that moves or turns the object's placement moves the
// body before the next physics step (keeping its velocity), and each step writes the body's
// new placement back. A kinematic body is moved only by code; it pushes dynamic bodies it
// moves into and is not pushed back.
//
// A small solid sphere (radius at most kSweptRadius after scaling, the only volume of its
// body, not kinematic) makes a fast body: a round. It is swept along its motion every step,
// so it cannot pass through anything solid, and a trigger it crosses within one step still
// sees it enter and leave. Rounds touch what they fly into and each other, but queries do not
// see them and other bodies pass through them. Other bodies use Bullet's own continuous
// collision once a step moves them by more than half their thickness.
//
// Angular quantities are in degrees.

#include "platform/base/watched.h"
#include "platform/core/component.h"
#include "platform/physics/force_mode.h"

#include <memory>

namespace engine {

struct BodyState;

class PhysicsBody : public Component {
public:
    static constexpr float kSweptRadius = 0.25f;

    Watched<float> mass = 1.0f;
    Watched<bool> useGravity = true;
    Watched<bool> isKinematic = false;

    PhysicsBody();
    ~PhysicsBody() override;

    void Describe(Fields& fields) override;

    Vec3 velocity() const;
    void SetVelocity(Vec3 velocity);
    // Degrees per second about each world axis.
    Vec3 angularVelocity() const;
    void SetAngularVelocity(Vec3 degreesPerSecond);

    void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
    // Pushes at a world point, turning the body as well.
    void AddForceAtPosition(Vec3 force, Vec3 position, ForceMode mode = ForceMode::Force);
    // A push away from `centre` lowered by `upwardsModifier` (so it lifts), of strength `force`
    // at the centre falling off linearly to 0 at `radius`; nothing at or beyond `radius`.
    void AddExplosionForce(float force, Vec3 centre, float radius, float upwardsModifier = 0,
                           ForceMode mode = ForceMode::Force);

    // Resting bodies sleep until something touches, pushes or moves them.
    bool IsSleeping() const;
    void WakeUp();

    // Engine use: the physics world's record of this body.
    BodyState& state() const { return *state_; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::unique_ptr<BodyState> state_;
};

}  // namespace engine
