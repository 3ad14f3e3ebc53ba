/*
 * Keeps the ship's health through two entries: Damage scales a loss by the difficulty and caps the
 * result, while SetCurrentHealth stores the value it is given. Both flash the HUD only when health
 * went down.
 */
#include "combat/player_damage_handler.h"

#include "mission/difficulty.h"

#include "platform/fps/player_event_hub.h"

#include <algorithm>

namespace game {

using namespace engine;

PlayerDamageHandler::PlayerDamageHandler() {
    // The hub's Health counts 100 as full.
    MaxHealth = 100;
}

void PlayerDamageHandler::Damage(float damage) {
    if (!isActiveAndEnabled() || m_CurrentHealth <= 0) {
        return;
    }
    if (damage > 0) {
        damage *= DifficultyInPlay::Tuning().hullDamage;
    }
    const float before = m_CurrentHealth;
    // Negative damage heals and is not scaled: 95 with -10 would be 105 and is held at 100.
    m_CurrentHealth = std::min(m_CurrentHealth - damage, MaxHealth);
    if (m_CurrentHealth < before) {
        Flash(damage);
    }
}

void PlayerDamageHandler::SetCurrentHealth(float health) {
    const float before = m_CurrentHealth;
    m_CurrentHealth = health;
    if (health < before) {
        Flash(before - health);
    }
}

void PlayerDamageHandler::Flash(float damage) {
    if (auto* hub = GetComponent<PlayerEventHub>()) {
        hub->HUDDamageFlash.Send(damage);
    }
}

}  // namespace game
