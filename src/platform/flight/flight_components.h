#pragma once

namespace engine {

// Makes the flight kit's classes known to scene files.
void RegisterFlightComponents();

}  // namespace engine
