/*
 * Supplies manoeuvres that all act on one transform, obtained through Flighter(), and share one
 * speed that Accelerate and SlowDown keep within limits. SetupFlighter must run first, since the
 * limits start at zero and would clamp the speed to zero. The pilot stores its measurements in
 * distance and flightHeight, which RunAway reads. RunAway also raises mustCalcRotation, and the
 * next Descent consumes it to take a new aim.
 */
#include "aircraft/enemy_air.h"

#include "platform/base/log.h"
#include "platform/core/world.h"

#include <algorithm>

namespace game {

using namespace engine;

void EnemyAir::Describe(Fields& f) {
    Behaviour::Describe(f);
    GUNNER_FIELD(f, flighterType);
    GUNNER_FIELD(f, flightState);
    GUNNER_FIELD(f, laucherType);
    GUNNER_FIELD(f, target);
    GUNNER_FIELD(f, CenterOfMap);
    GUNNER_FIELD(f, route);
    GUNNER_FIELD(f, bullet);
    GUNNER_FIELD(f, launchers);
    GUNNER_FIELD(f, explosionParticels);
    GUNNER_FIELD(f, falldownIntoWaterPaticle);
    GUNNER_FIELD(f, launchParticle);
    GUNNER_FIELD(f, HPOfEnemy);
    GUNNER_FIELD(f, hasTarget);
    GUNNER_FIELD(f, mustCalcRotation);
    GUNNER_FIELD(f, prevFlightState);
}

Transform& EnemyAir::Flighter() const {
    return flighter ? *flighter : transform();
}

void EnemyAir::TurnToward(Quat goal, float t) {
    Transform& self = Flighter();
    self.SetRotation(Slerp(self.rotation(), goal, t));
}

// With the values from SetupFlighter, going from 30 to 100 at 2 per second takes 35 seconds.
void EnemyAir::Accelerate() {
    speed = std::clamp(speed + acceleration * deltaTime(), speedMin, speedMax);
}

void EnemyAir::SlowDown() {
    speed = std::clamp(speed - acceleration * deltaTime(), speedMin, speedMax);
}

// The aim is taken once per request and then kept, so the dive heads for where the target was, not
// where it is now. The request is used up even without a target; an earlier aim then stays in
// force.
void EnemyAir::Descent() {
    Accelerate();
    if (mustCalcRotation) {
        mustCalcRotation = false;
        if (target) {
            descentRotation_ = LookRotation(target->position() - Flighter().position());
            hasDescentRotation_ = true;
        }
    }
    if (hasDescentRotation_) {
        TurnToward(descentRotation_, rotatingDamp * (deltaTime() * speed * 0.1f));
    }
}

// Aims afresh on every call, unlike Descent, and withdraws any pending descent request. The speed
// drops even when there is nothing to turn toward.
void EnemyAir::TunNose(Transform* toward) {
    SlowDown();
    mustCalcRotation = false;
    if (!toward) {
        return;
    }
    const Quat goal = LookRotation(toward->position() - Flighter().position());
    TurnToward(goal, deltaTime() * speed * rotatingDamp * 0.1f);
}

// Each call releases one clone per launcher with no delay of its own, so the caller sets the rate
// of fire. An unset bullet logs an error for each launcher; an empty launcher list does nothing.
void EnemyAir::Fire() {
    for (const Ref<Transform>& launcher : launchers) {
        if (bullet && launcher) {
            Clone(bullet, launcher->position(), launcher->rotation());
            if (launchParticle) {
                launchParticle->Emit();
            }
        } else {
            Log::Error("No bullet or no launcher");
        }
    }
}

void EnemyAir::FlightForward() {
    // The roll is a rate in degrees per second: a 0.02 s frame tilts by at most 0.2 degrees.
    // Rolling about the nose axis leaves the heading unchanged.
    const float roll = random().Range(-10.0f, 10.0f);
    Transform& self = Flighter();
    self.Translate(Vec3(0, 0, speed * deltaTime()), Space::Self);
    self.Rotate(kForward, roll * deltaTime(), Space::Self);
}

void EnemyAir::RunAway() {
    const float a = GetFlighterBodyAngle();
    Log::Debug("a " + FormatGeneral(a));
    Accelerate();
    // Pitching goes on while any one condition holds, at 15 degrees per second for speed 30. It
    // stops once the body is at 30 degrees or more and the last measured distance and height are
    // both within limits.
    if (a < 30 || distance < distanceMin || flightHeight < heightMin) {
        Flighter().Rotate(kRight, -(deltaTime() * speed * 0.5f), Space::Self);
    }
    mustCalcRotation = true;
}

// The angle to the horizontal carries no sign: a nose 20 degrees down and one 20 degrees up both
// give 20.
float EnemyAir::GetFlighterBodyAngle() {
    const Vec3 nose = transform().forward();
    const Vec3 level(nose.x, 0, nose.z);
    return Angle(level, nose);
}

// The old target stays if no tagged object is found, so a pilot may call this again every frame.
void EnemyAir::FindTarget() {
    if (GameObject* player = world().FindWithTag("Player")) {
        target = player->transform();
    }
}

// Overwrites the type, state and launcher fields whatever they held before. rotatingDamp is not
// touched and keeps its value.
void EnemyAir::SetupFlighter() {
    flighterType = FlighterType::SimpleMachineGunnerPlane;
    flightState = FlightState::FlightForward;
    speedMax = 100;
    laucherType = LauncherType::Bullet;
    speed = 30;
    speedMin = 30;
    attackingDistance = 500;
    acceleration = 2;
    flightHeight = 70;
    heightMin = 70;
    heightMax = 300;
    distanceMin = 100;
    distanceMax = 1000;
    flighter = transform();
    // A body already on the object keeps its own mass and gravity setting; these values go just to
    // one added here.
    if (!GetComponent<PhysicsBody>()) {
        PhysicsBody& added = object().AddComponent<PhysicsBody>();
        added.mass = 1000;
        added.useGravity = false;
    }
    body = GetComponent<PhysicsBody>();
}

float EnemyAir::GetDistance(Transform* target) {
    if (!target) {
        Log::Warning("Target not found");
        return -1;
    }
    return glm::distance(Flighter().position(), target->position());
}

// The -1 for a missing target is also a real result, for an aircraft one unit below its target.
float EnemyAir::GetHeightFormTarget(Transform* target) {
    if (!target) {
        Log::Warning("Target not found");
        return -1;
    }
    return Flighter().position().y - target->position().y;
}

float EnemyAir::GetAngleBetweenTarget(Transform* target) {
    if (!target) {
        Log::Warning("no target!");
        return -1;
    }
    Vec3 toTarget = target->position() - Flighter().position();
    // Only the target's direction is flattened; the nose keeps its pitch. A nose pitched up 20
    // degrees straight above the target's bearing therefore measures 20, not 0.
    toTarget.y = 0;
    const float result = Angle(Flighter().forward(), Normalized(toTarget));
    Log::Debug("the angles of flighter and target is " + FormatGeneral(result));
    return result;
}

// Health stops at zero: 5 points less 10 leaves 0, and later hits return at once.
void EnemyAir::ApplyDamage(float damage) {
    if (HPOfEnemy <= 0) {
        return;
    }
    HPOfEnemy -= damage;
    if (HPOfEnemy <= 0) {
        HPOfEnemy = 0;
    }
}

void EnemyAir::OnHit() {
    ApplyDamage(10);
}

void EnemyAir::AvoidObstacles(Transform* other) {
    if (!other) {
        return;
    }
    Transform& self = Flighter();
    const float step = deltaTime() * 2;
    // World coordinates choose the direction, but the step is made in the aircraft's own axes at 2
    // units per second. With this aircraft at x 10 and the other at x 4, a 0.02 s frame shifts it
    // 0.04 along its own y axis. Equal coordinates give no step.
    if (self.position().x > other->position().x) {
        self.Translate(moveDirection::moveRight * step, Space::Self);
    } else if (self.position().x < other->position().x) {
        self.Translate(moveDirection::moveLeft * step, Space::Self);
    }
    if (self.position().y > other->position().y) {
        if (GetFlighterBodyAngle() < 30) {
            self.Translate(moveDirection::moveUp * step, Space::Self);
        }
    } else if (self.position().y < other->position().y && GetFlighterBodyAngle() < 30) {
        self.Translate(moveDirection::moveDown * step, Space::Self);
    }
}

}  // namespace game
