/*
 * Each frame first replaces the autopilot's goal when needed, then turns either that goal or the
 * stored controls into heading, climb and bank. The transform's rotation is rebuilt from these
 * three angles every time, so a rotation set from outside after OnStart is overwritten by the next
 * steered frame.
 */
#include "platform/flight/flight_controller.h"

#include "platform/core/world.h"
#include "platform/flight/battle_area_marker.h"
#include "platform/fps/wrap_degrees.h"

#include <cmath>

namespace engine {

namespace {

// Lands exactly on the target once it is within one step, so the value cannot swing around it:
// from 5 to 0 in steps of 2 gives 3, 1, 0.
float MoveTowards(float from, float to, float maxStep) {
    if (std::abs(to - from) <= maxStep) {
        return to;
    }
    return from + (to > from ? maxStep : -maxStep);
}

// Degrees of climb asked per unit of height still to gain.
constexpr float kClimbPerUnit = 0.5f;
// Heading error, in degrees, at which the bank reaches its full angle.
constexpr float kFullBankError = 30;

}  // namespace

void FlightController::SetControls(float pitch, float turn) {
    pitchControl_ = Clamp(pitch, -1, 1);
    turnControl_ = Clamp(turn, -1, 1);
}

Vec3 FlightController::CurrentCenter() {
    // A marker found here is stored in centerObject, so the search is repeated only while there is
    // no centre object.
    if (!centerObject) {
        if (auto* marker = world().FindObjectOfType<BattleAreaMarker>()) {
            if (auto* component = dynamic_cast<Component*>(marker)) {
                centerObject = &component->transform();
            }
        }
    }
    return centerObject ? centerObject->position() : center;
}

void FlightController::OnStart() {
    const Vec3 f = transform().forward();
    heading_ = glm::degrees(std::atan2(f.x, f.z));
    // The clamp keeps asin defined when rounding leaves f.y just outside [-1, 1]. Roll is not
    // read: bank_ starts at 0 whatever the object's tilt.
    climb_ = glm::degrees(std::asin(Clamp(f.y, -1, 1)));
}

void FlightController::OnFrame() {
    const float dt = deltaTime();
    if (dt <= 0) {
        return;
    }
    if (autopilot) {
        const Vec3 pos = transform().position();
        const Vec2 toGoal(goal_.x - pos.x, goal_.z - pos.z);
        if (!hasGoal_ || glm::length(toGoal) < ReachRadius() ||
            gameTime() - goalSetAt_ > goalTimeout) {
            PickGoal();
        }
    }
    Steer(dt);
}

void FlightController::PickGoal() {
    const Vec3 c = CurrentCenter();
    Random& r = random();
    const float angle = glm::radians(r.Range(0.0f, 360.0f));
    const float distance =
        nextGoalOver_ ? r.Range(0.0f, passRadius) : r.Range(roamRadius * 0.5f, roamRadius);
    // Keeps goals off the edges of the band, where Steer overrides the climb: 60 to 160 gives goal
    // heights from 70 to 150. The centre's own height plays no part.
    const float margin = (maxHeight - minHeight) * 0.1f;
    goal_ = {c.x + std::sin(angle) * distance, r.Range(minHeight + margin, maxHeight - margin),
             c.z + std::cos(angle) * distance};
    nextGoalOver_ = !nextGoalOver_;
    hasGoal_ = true;
    goalSetAt_ = gameTime();
}

float FlightController::ReachRadius() const {
    // A goal inside the turning circle is only ever passed at up to one turn radius away.
    const float turnRadius = turnRate > 0 ? speed / glm::radians(turnRate) : 0;
    // With speed 60 and turnRate 25 the turn radius is about 137.5, so the reach becomes about 151
    // instead of 60.
    return std::max(goalReach, turnRadius * 1.1f);
}

void FlightController::Steer(float dt) {
    const Vec3 pos = transform().position();
    float turn = 0;
    float targetBank = 0;
    float targetClimb = 0;
    if (autopilot) {
        const float desired = glm::degrees(std::atan2(goal_.x - pos.x, goal_.z - pos.z));
        // Wrapping picks the short way round: from heading 170 to -170 the raw difference of -340
        // becomes 20.
        const float error = WrapDegrees(desired - heading_);
        turn = Clamp(error, -turnRate * dt, turnRate * dt);
        targetBank = maxBank * Clamp(error / kFullBankError, -1, 1);
        targetClimb = Clamp((goal_.y - pos.y) * kClimbPerUnit, -maxClimb, maxClimb);
        // Outside the height band the goal's height is ignored and the full climb angle leads back
        // in.
        if (pos.y > maxHeight) {
            targetClimb = -maxClimb;
        } else if (pos.y < minHeight) {
            targetClimb = maxClimb;
        }
    } else {
        turn = turnControl_ * turnRate * dt;
        targetBank = turnControl_ * maxBank;
        targetClimb = pitchControl_ * maxClimb;
    }
    heading_ = WrapDegrees(heading_ + turn);
    // Bank is for looks only: roll comes before pitch and heading, so it does not move the nose,
    // and the path depends on heading_ and climb_ alone.
    bank_ = MoveTowards(bank_, targetBank, bankRate * dt);
    climb_ = MoveTowards(climb_, targetClimb, climbRate * dt);

    // Roll first, then the nose up or down, then the heading; a right bank lowers the right wing.
    const Quat rotation = Euler(-climb_, heading_, -bank_);
    transform().SetPositionAndRotation(pos + rotation * kForward * speed * dt, rotation);
}

void FlightController::Describe(Fields& f) {
    Behaviour::Describe(f);
    GUNNER_FIELD(f, autopilot);
    GUNNER_FIELD(f, speed);
    GUNNER_FIELD(f, turnRate);
    GUNNER_FIELD(f, maxBank);
    GUNNER_FIELD(f, bankRate);
    GUNNER_FIELD(f, maxClimb);
    GUNNER_FIELD(f, climbRate);
    GUNNER_FIELD(f, minHeight);
    GUNNER_FIELD(f, maxHeight);
    GUNNER_FIELD(f, passRadius);
    GUNNER_FIELD(f, roamRadius);
    GUNNER_FIELD(f, goalReach);
    GUNNER_FIELD(f, goalTimeout);
    GUNNER_FIELD(f, center);
    GUNNER_FIELD(f, centerObject);
}

}  // namespace engine
