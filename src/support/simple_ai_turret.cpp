/*
 * Turns toward the target and tries to fire once the inherited reach test passes along the mount's
 * forward direction.
 */
#include "support/simple_ai_turret.h"

#include "platform/fps/shooter.h"

namespace game {

using namespace engine;

void SimpleAITurret::OnStart() {
    m_Shooter = GetComponent<Shooter>();
    EnemyTurret::OnStart();
}

void SimpleAITurret::Engage() {
    const Transform* base = m_Transform->parent() ? m_Transform->parent() : m_Transform.get();
    if (TargetBeyondReachAlong(base->forward(), 0.5f)) {
        AttackTarget();
        LearnPlayer();
    }
}

void SimpleAITurret::AttackTarget() {
    TurnTowardTarget();
    // Without a Shooter the mount still turns but does not fire.
    if (m_Shooter) {
        m_Shooter->TryFire();
    }
}

}  // namespace game
