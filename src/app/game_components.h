#pragma once

namespace game {

// Makes every behaviour of the game, from each game folder, known to scene files by its class
// name.
void RegisterGameComponents();

}  // namespace game
