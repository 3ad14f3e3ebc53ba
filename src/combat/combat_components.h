#pragma once

namespace game {

// Makes the combat behaviours known to scene files by their class names.
void RegisterCombatComponents();

}  // namespace game
