/*
 * Exposes the bomber's settings as scene fields and does its one piece of work at start-up, when
 * it switches the flight controller to autopilot. The per-frame step is empty.
 */
#include "aircraft/ai_bomber.h"

#include "platform/core/world.h"

namespace game {

using namespace engine;

void AIBomber::Describe(Fields& f) {
    Behaviour::Describe(f);
    f("TargetTag", TargetTag);
    f("Target", Target);
    f("TimeToLock", TimeToLock);
    f("AttackDirection", AttackDirection);
    f("DistanceLock", DistanceLock);
    f("DistanceAttack", DistanceAttack);
    f("BattlePosition", BattlePosition);
    f("CenterOfBattle", CenterOfBattle);
    f("FlyDistance", FlyDistance);
    f("AIstate", AIstate);
    f("AttackRate", AttackRate);
}

void AIBomber::OnStart() {
    timetolockcount = gameTime();
    flight = GetComponent<FlightController>();
    if (flight) {
        flight->autopilot = true;
    }
    timestatetemp = 0;
    // A centre set in the scene takes precedence; the world is searched when that reference is
    // empty.
    if (!CenterOfBattle) {
        CenterOfBattle = world().FindObjectOfType<BattleCenter>();
    }
}

void AIBomber::OnFrame() {}

}  // namespace game
