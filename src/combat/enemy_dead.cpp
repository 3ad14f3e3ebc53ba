#include "combat/enemy_dead.h"

#include "platform/core/game_object.h"

namespace game {

using namespace engine;

void EnemyDead::Describe(Fields& f) {
    FlightOnDead::Describe(f);
    GUNNER_FIELD(f, ScoreAdd);
}

void EnemyDead::OnDead(GameObject* killer) {
    // Whether the player's own aircraft made the kill makes no difference to the score.
    (void)killer;
}

}  // namespace game
