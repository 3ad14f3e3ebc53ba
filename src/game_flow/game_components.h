#pragma once

namespace game {

// Makes every behaviour of the game known to scene files by its class name.
void RegisterGameComponents();

}  // namespace game
