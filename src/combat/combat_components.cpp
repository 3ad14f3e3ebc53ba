#include "combat/combat_components.h"

#include "combat/bomb_script.h"
#include "combat/damage.h"
#include "combat/enemy_health_bar.h"
#include "combat/on_bullet_hit.h"
#include "combat/torpedo_script.h"
#include "combat/under_water_fx.h"

#include "platform/core/component_type.h"

namespace game {

void RegisterCombatComponents() {
    auto& registry = engine::ComponentRegistry::Instance();
    registry.Add<enemyHealthBar>("enemyHealthBar");
    registry.Add<OnBulletHit>("OnBulletHit");
    registry.Add<Damage>("Damage");
    registry.Add<BombScript>("BombScript");
    registry.Add<TorpedoScript>("TorpedoScript");
    registry.Add<UnderWaterFX>("UnderWaterFX");
}

}  // namespace game
