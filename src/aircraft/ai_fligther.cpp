/*
 * Runs a fighter's frame in a fixed order: move, spin the propellers, measure and decide, then
 * perform the manoeuvre of the chosen state. Moving first means the decision rests on this frame's
 * position. The state carries over between frames, because the decision replaces it only when a
 * limit is crossed; within the limits the last manoeuvre goes on.
 */
#include "aircraft/ai_fligther.h"

#include "mission/global_setting_info.h"

#include "platform/physics/collider.h"
#include "platform/physics/contact.h"

namespace game {

using namespace engine;

void AI_Fligther::Describe(Fields& f) {
    EnemyAir::Describe(f);
    GUNNER_FIELD(f, forward_propellers);
}

void AI_Fligther::OnStart() {
    SetupFlighter();
    if (!target) {
        FindTarget();
    } else {
        hasTarget = true;
    }
}

void AI_Fligther::OnFrame() {
    if (GlobalSettingInfo::pause) {
        return;
    }
    if (!target) {
        FindTarget();
    } else {
        hasTarget = true;
    }
    FlightForward();
    SpinPropeller();
    DecideFlighterState();
    switch (flightState) {
        case FlightState::Descent:
            Descent();
            break;
        case FlightState::Attack:
            Fire();
            break;
        case FlightState::RunAway:
            RunAway();
            break;
        case FlightState::TurnNose:
            TunNose(target.get());
            break;
        default:
            break;
    }
    prevFlightState = flightState;
}

// The height test comes second and can override the distance test: 1200 units away but 50 above
// the target ends in RunAway, not TurnNose. Without a target both measurements are -1, under both
// minimums, so the result is again RunAway.
void AI_Fligther::DecideFlighterState() {
    distance = GetDistance(target.get());
    flightHeight = GetHeightFormTarget(target.get());
    angle = GetAngleBetweenTarget(target.get());

    if (distance > distanceMax) {
        flightState = FlightState::TurnNose;
    } else if (distance < distanceMin) {
        flightState = FlightState::RunAway;
    }

    if (flightHeight > heightMax) {
        LevelTheNose();
    } else if (flightHeight < heightMin) {
        flightState = FlightState::RunAway;
    }
}

void AI_Fligther::LevelTheNose() {
    Vec3 nose = Flighter().forward();
    nose.y = 0;
    // At speed 30 and damping 0.1 the turn covers 30 * 0.1 * 0.05 = 0.15 of the remaining angle
    // per second.
    TurnToward(LookRotation(nose), deltaTime() * speed * rotatingDamp * 0.05f);
}

void AI_Fligther::SpinPropeller() {
    if (forward_propellers.empty()) {
        return;
    }
    propellerType = static_cast<PropellerType>(static_cast<std::int32_t>(propellerType) |
                                               static_cast<std::int32_t>(PropellerType::Forward));
    for (const Ref<Transform>& propeller : forward_propellers) {
        if (propeller) {
            propeller->Rotate(kUp, deltaTime() * propellerRPM, Space::Self);
        }
    }
}

void AI_Fligther::OnContactEnter(const Contact& contact) {
    (void)contact;
}

// Avoid has no case in the frame's switch, so the sidestep is made here, once per trigger entry.
void AI_Fligther::OnTriggerEnter(Collider& other) {
    if (other.object().CompareTag("Enemy")) {
        flightState = FlightState::Avoid;
        AvoidObstacles(&other.transform());
    }
}

}  // namespace game
