#include "game_flow/game_components.h"

#include "combat/enemy_health_bar.h"
#include "game_flow/enemy_spawner.h"
#include "game_flow/game_manager.h"
#include "game_flow/on_game_manager.h"
#include "support/radar_system.h"
#include "support/score_manager.h"

#include "platform/core/component_type.h"

namespace game {

void RegisterGameComponents() {
    auto& registry = engine::ComponentRegistry::Instance();
    registry.Add<EnemySpawner>("EnemySpawner");
    registry.Add<GameManager>("GameManager");
    registry.Add<OnGameManager>("OnGameManager");
    registry.Add<enemyHealthBar>("enemyHealthBar");
    registry.Add<RadarSystem>("RadarSystem");
    registry.Add<ScoreManager>("ScoreManager");
}

}  // namespace game
