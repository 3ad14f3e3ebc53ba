/*
 * Gives the behaviour empty start and frame steps.
 */
#include "aircraft/plane_ai.h"

namespace game {

void Plane_AI::OnStart() {}

void Plane_AI::OnFrame() {}

}  // namespace game
