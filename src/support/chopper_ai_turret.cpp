/*
 * Adds a single shooter to the enemy turret: Engage turns toward the target and tries to fire,
 * then calls LearnPlayer. Without a shooter the gun still turns.
 */
#include "support/chopper_ai_turret.h"

#include "platform/fps/shooter.h"

namespace game {

using namespace engine;

void ChopperAITurret::DescribeMethods(MethodTable& m) {
    EnemyTurret::DescribeMethods(m);
    m.Add("PauseTimer", &ChopperAITurret::PauseTimer);
}

void ChopperAITurret::PauseTimer(bool pause) {
    m_Timer.SetPaused(pause);
}

void ChopperAITurret::OnStart() {
    // Fetched before the base start, so the shooter is already there for whatever that sets going.
    m_Shooter = GetComponent<Shooter>();
    EnemyTurret::OnStart();
}

void ChopperAITurret::Engage() {
    AttackTarget();
    LearnPlayer();
}

void ChopperAITurret::AttackTarget() {
    TurnTowardTarget();
    if (m_Shooter) {
        m_Shooter->TryFire();
    }
}

}  // namespace game
