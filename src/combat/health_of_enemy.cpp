/*
 * Adds one hit-point number to the fields the behaviour describes.
 */
#include "combat/health_of_enemy.h"

namespace game {

void HealthOfEnemy::Describe(engine::Fields& f) {
    Behaviour::Describe(f);
    GUNNER_FIELD(f, HPOfEnemy);
}

}  // namespace game
