#pragma once

// Whether the level's mission manager has seen the ship go down; the aim aids step aside for
// the failure banner from then on. False in a scene without a mission manager.

namespace game {

bool PlayerIsDown();

}  // namespace game
