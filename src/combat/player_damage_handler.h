#pragma once

// The health of the player's ship, on the player rig. The rig's event hub reads and writes
// `Health` through it. The ship never dies or comes back like an aircraft: its health just
// falls (below 0 too) and the mission manager decides what follows. Every loss of health
// flashes the HUD red by the amount lost.

#include "combat/damage_handler.h"

#include "platform/fps/health_keeper.h"

namespace engine {
class PlayerEventHub;
}

namespace game {

class PlayerDamageHandler : public DamageHandler, public engine::HealthKeeper {
public:
    PlayerDamageHandler();

    void Damage(float damage) override;
    void Die() override {}
    void Respawn() override {}

    float CurrentHealth() override { return m_CurrentHealth; }
    void SetCurrentHealth(float health) override;

private:
    void Flash(float damage);
};

}  // namespace game
