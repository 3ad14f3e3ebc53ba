/*
 * Prepares a bomber at start-up and then leaves its frame step empty; a bomber without a
 * FlightController still starts, but nothing here switches an autopilot on.
 */
#include "aircraft/ai_bomber.h"

#include "platform/core/world.h"

namespace game {

using namespace engine;

void AIBomber::Describe(Fields& f) {
    Behaviour::Describe(f);
    GUNNER_FIELD(f, TargetTag);
    GUNNER_FIELD(f, Target);
    GUNNER_FIELD(f, TimeToLock);
    GUNNER_FIELD(f, AttackDirection);
    GUNNER_FIELD(f, DistanceLock);
    GUNNER_FIELD(f, DistanceAttack);
    GUNNER_FIELD(f, BattlePosition);
    GUNNER_FIELD(f, CenterOfBattle);
    GUNNER_FIELD(f, FlyDistance);
    GUNNER_FIELD(f, AIstate);
    GUNNER_FIELD(f, AttackRate);
}

void AIBomber::OnStart() {
    timetolockcount = gameTime();
    flight = GetComponent<FlightController>();
    if (flight) {
        flight->autopilot = true;
    }
    timestatetemp = 0;
    // A centre that is already set wins; the world is searched just when the reference is empty.
    if (!CenterOfBattle) {
        CenterOfBattle = world().FindObjectOfType<BattleCenter>();
    }
}

void AIBomber::OnFrame() {}

}  // namespace game
