#pragma once

namespace game {

// Makes the scene managers and the other game-flow behaviours known to scene files by their
// class names.
void RegisterGameFlowComponents();

}  // namespace game
