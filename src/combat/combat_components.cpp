#include "combat/combat_components.h"

#include "combat/enemy_health_bar.h"

#include "platform/core/component_type.h"

namespace game {

void RegisterCombatComponents() {
    auto& registry = engine::ComponentRegistry::Instance();
    registry.Add<enemyHealthBar>("enemyHealthBar");
}

}  // namespace game
