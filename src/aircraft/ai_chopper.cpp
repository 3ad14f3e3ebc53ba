/*
 * Overrides both steps with empty bodies, so none of the inherited manoeuvres run.
 */
#include "aircraft/ai_chopper.h"

namespace game {

void AI_Chopper::OnStart() {}

void AI_Chopper::OnFrame() {}

}  // namespace game
