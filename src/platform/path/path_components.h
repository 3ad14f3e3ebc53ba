#pragma once

namespace engine {

// Makes the path mover and the touch controller known to scene files.
void RegisterPathComponents();

}  // namespace engine
