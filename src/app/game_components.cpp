/*
 * Gathers the four game folders' registrations behind one call, which RegisterAllComponents makes
 * after registering the engine's own components.
 */
#include "app/game_components.h"

#include "aircraft/aircraft_components.h"
#include "combat/combat_components.h"
#include "game_flow/game_flow_components.h"
#include "support/support_components.h"

namespace game {

void RegisterGameComponents() {
    RegisterGameFlowComponents();
    RegisterAircraftComponents();
    RegisterCombatComponents();
    RegisterSupportComponents();
}

}  // namespace game
