#pragma once

namespace game {

// Makes the support behaviours known to scene files by their class names.
void RegisterSupportComponents();

}  // namespace game
