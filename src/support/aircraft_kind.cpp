/*
 * Names an aircraft by testing for pilot components in a fixed order, where the first one found
 * decides.
 */
#include "support/aircraft_kind.h"

#include "aircraft/ai_bomber.h"
#include "aircraft/ai_chopper.h"
#include "aircraft/ai_fligther.h"
#include "aircraft/droper_torpedo.h"

#include "platform/core/game_object.h"

namespace game {

std::string_view AircraftKind(const engine::GameObject& aircraft) {
    // Tested first, so an aircraft that also carries AI_Fligther still reads "Torpedo fighter".
    if (aircraft.GetComponent<DroperTorpedo>()) {
        return "Torpedo fighter";
    }
    if (aircraft.GetComponent<AIBomber>()) {
        return "Bomber";
    }
    if (aircraft.GetComponent<AI_Chopper>()) {
        return "Helicopter";
    }
    if (aircraft.GetComponent<AI_Fligther>()) {
        return "Fighter";
    }
    return "Aircraft";
}

}  // namespace game
