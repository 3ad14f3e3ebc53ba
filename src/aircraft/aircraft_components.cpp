#include "aircraft/aircraft_components.h"

#include "platform/core/component_type.h"

namespace game {

void RegisterAircraftComponents() {}

}  // namespace game
