#pragma once

namespace engine {

// Makes the player rig's classes known to scene files.
void RegisterFpsComponents();

}  // namespace engine
