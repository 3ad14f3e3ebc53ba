/*
 * Supplies an empty death callback that subclasses can override.
 */
#include "combat/flight_on_dead.h"

namespace game {

void FlightOnDead::OnDead(engine::GameObject* killer) {
    (void)killer;
}

}  // namespace game
