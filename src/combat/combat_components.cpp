/*
 * Ties each combat behaviour class to the text name by which scene files ask for it.
 */
#include "combat/combat_components.h"

#include "combat/auto_destroy.h"
#include "combat/bomb_script.h"
#include "combat/damage.h"
#include "combat/damage_handler.h"
#include "combat/damage_trail.h"
#include "combat/enemy_dead.h"
#include "combat/enemy_health_bar.h"
#include "combat/fall_down.h"
#include "combat/flight_on_dead.h"
#include "combat/health_of_enemy.h"
#include "combat/hitscan_bullet.h"
#include "combat/on_bullet_hit.h"
#include "combat/player_damage_handler.h"
#include "combat/raycast_bullet.h"
#include "combat/time_killer.h"
#include "combat/torpedo_script.h"
#include "combat/under_water_fx.h"

#include "platform/core/component_type.h"

namespace game {

// This has to run before a scene that uses these names is loaded. A new behaviour needs its own
// line here as well as its include.
void RegisterCombatComponents() {
    auto& registry = engine::ComponentRegistry::Instance();
    // The string is what scene files hold, small first letter included, so renaming the class must
    // not change it.
    registry.Add<enemyHealthBar>("enemyHealthBar");
    registry.Add<OnBulletHit>("OnBulletHit");
    // This names a component type. The "Damage" message is a separate thing, looked up among the
    // methods a behaviour registers.
    registry.Add<Damage>("Damage");
    registry.Add<BombScript>("BombScript");
    registry.Add<TorpedoScript>("TorpedoScript");
    registry.Add<UnderWaterFX>("UnderWaterFX");
    registry.Add<HitscanBullet>("HitscanBullet");
    registry.Add<RaycastBullet>("RaycastBullet");
    registry.Add<DamageHandler>("DamageHandler");
    registry.Add<DamageTrail>("DamageTrail");
    registry.Add<PlayerDamageHandler>("PlayerDamageHandler");
    registry.Add<FlightOnDead>("FlightOnDead");
    registry.Add<EnemyDead>("EnemyDead");
    registry.Add<HealthOfEnemy>("HealthOfEnemy");
    registry.Add<FallDown>("FallDown");
    registry.Add<AutoDestroy>("AutoDestroy");
    registry.Add<TimeKiller>("TimeKiller");
}

}  // namespace game
