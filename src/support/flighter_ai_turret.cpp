/*
 * Gathers the object's shooters at start, then in Engage tests the target's place, turns the mount
 * and fires them all. The hub is learned only after an attack, so the base's pause check has no
 * effect before the first one.
 */
#include "support/flighter_ai_turret.h"

#include "platform/fps/shooter.h"

namespace game {

using namespace engine;

void FlighterAITurret::DescribeMethods(MethodTable& m) {
    EnemyTurret::DescribeMethods(m);
    m.Add("PauseTimer", &FlighterAITurret::PauseTimer);
}

void FlighterAITurret::PauseTimer(bool pause) {
    m_Timer.SetPaused(pause);
}

void FlighterAITurret::OnStart() {
    // Emptied first so that a second start would not list a shooter twice.
    m_Shooters.clear();
    for (Shooter* shooter : object().GetComponents<Shooter>()) {
        m_Shooters.emplace_back(shooter);
    }
    EnemyTurret::OnStart();
}

void FlighterAITurret::Engage() {
    // A rig 40 units off and 80 degrees to the side passes; one 25 units dead ahead does not.
    if (TargetBeyondReachAlong(m_Transform->forward(), 0)) {
        AttackTarget();
        LearnPlayer();
    }
}

void FlighterAITurret::AttackTarget() {
    TurnTowardTarget();
    for (const Ref<Shooter>& shooter : m_Shooters) {
        if (shooter) {
            shooter->TryFire();
        }
    }
}

}  // namespace game
