#pragma once

// The base of the enemy fighter and helicopter pilots: the flight parameters and flight state
// of one aircraft, the manoeuvres a pilot chains together every frame, and the measurements
// its decisions rest on. It has no steps of its own; a derived pilot calls these.

#include "aircraft/patrol_route.h"

#include "platform/core/behaviour.h"
#include "platform/core/blueprint.h"
#include "platform/physics/physics_body.h"
#include "platform/render/particle_emitter.h"

#include <cstdint>
#include <vector>

namespace game {

class EnemyAir : public engine::Behaviour {
public:
    enum class FlightState : std::int32_t {
        FlightForward = 0,
        Descent = 1,
        Attack = 2,
        RunAway = 3,
        Move = 4,
        Avoid = 5,
        TurnNose = 6,
    };
    enum class FlighterType : std::int32_t {
        SimpleMachineGunnerPlane = 0,
        ToughMachineGunnerPlane = 1,
        SimpleMachineGunnerChopper = 2,
        ToughMachimeGunnerChopper = 3,
        BombDropper = 4,
        MiniBoss = 5,
    };
    enum class LauncherType : std::int32_t { Bullet = 0, Projectile = 1, Bomb = 2 };
    enum class PropellerType : std::int32_t { None = 0, Forward = 1, upward = 2, sideward = 3 };

    // Sidestep directions in the aircraft's own axes; the names do not match the axes.
    class moveDirection {
    public:
        static inline const engine::Vec3 moveUp{-1, 0, 0};
        static inline const engine::Vec3 moveDown{1, 0, 0};
        static inline const engine::Vec3 moveLeft{0, -1, 0};
        static inline const engine::Vec3 moveRight{0, 1, 0};
    };

    FlighterType flighterType = FlighterType::SimpleMachineGunnerPlane;
    FlightState flightState = FlightState::FlightForward;
    LauncherType laucherType = LauncherType::Bullet;

protected:
    float speed = 0;
    float speedMin = 0;
    float speedMax = 0;
    float rotatingDamp = 0.1f;
    float acceleration = 30;
    float flightHeight = 0;
    float heightMin = 0;
    float heightMax = 0;
    float attackingDistance = 0;
    float distance = 0;
    float distanceMin = 0;
    float distanceMax = 0;

public:
    engine::Ref<engine::Transform> target;
    engine::Ref<engine::Transform> CenterOfMap;
    engine::Ref<PatrolRoute> route;
    engine::Template bullet;
    std::vector<engine::Ref<engine::Transform>> launchers;
    std::vector<engine::Ref<engine::ParticleEmitter>> explosionParticels;
    std::vector<engine::Ref<engine::ParticleEmitter>> falldownIntoWaterPaticle;
    engine::Ref<engine::ParticleEmitter> launchParticle;
    float HPOfEnemy = 0;

protected:
    engine::Ref<engine::Transform> flighter;
    engine::Ref<engine::PhysicsBody> body;

public:
    bool hasTarget = false;
    bool mustCalcRotation = false;

protected:
    float angle = 0;

public:
    FlightState prevFlightState = FlightState::FlightForward;

    virtual void Accelerate();
    virtual void SlowDown();
    virtual void Descent();
    virtual void TunNose(engine::Transform* toward);
    virtual void Fire();
    virtual void FlightForward();
    virtual void RunAway();
    virtual float GetFlighterBodyAngle();
    virtual void FindTarget();
    virtual void SetupFlighter();
    virtual float GetDistance(engine::Transform* target);
    virtual float GetHeightFormTarget(engine::Transform* target);
    virtual float GetAngleBetweenTarget(engine::Transform* target);

    void ApplyDamage(float damage);
    void OnHit();
    void AvoidObstacles(engine::Transform* other);

    void Describe(engine::Fields& f) override;

protected:
    // The placement the manoeuvres move: the one taken by SetupFlighter, else the own one.
    engine::Transform& Flighter() const;
    // Spherical turn of the flighter toward `goal` by the fraction `t`.
    void TurnToward(engine::Quat goal, float t);

private:
    // The orientation of the last descent computed; a Descent frame without a fresh request
    // keeps turning toward it.
    engine::Quat descentRotation_ = engine::Identity();
    bool hasDescentRotation_ = false;
};

}  // namespace game
