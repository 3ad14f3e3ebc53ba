/*
 * Defines start and frame steps that do nothing.
 */
#include "aircraft/plane_player.h"

namespace game {

void Plane_Player::OnStart() {}

void Plane_Player::OnFrame() {}

}  // namespace game
