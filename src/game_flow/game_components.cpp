/*
 * Fills the shared component registry with the spawner, the two managers and the aircraft, combat
 * and support groups, which add themselves through their own functions.
 */
#include "game_flow/game_components.h"

#include "aircraft/aircraft_components.h"
#include "combat/combat_components.h"
#include "game_flow/enemy_spawner.h"
#include "game_flow/game_manager.h"
#include "game_flow/on_game_manager.h"
#include "support/support_components.h"

#include "platform/core/component_type.h"

namespace game {

void RegisterGameComponents() {
    auto& registry = engine::ComponentRegistry::Instance();
    // Scene files use this string, so it must stay as they have it.
    registry.Add<EnemySpawner>("EnemySpawner");
    registry.Add<GameManager>("GameManager");
    registry.Add<OnGameManager>("OnGameManager");
    RegisterAircraftComponents();
    RegisterCombatComponents();
    RegisterSupportComponents();
}

}  // namespace game
