#pragma once

namespace game {

// Makes the aircraft behaviours known to scene files by their class names.
void RegisterAircraftComponents();

}  // namespace game
