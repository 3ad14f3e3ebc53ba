#pragma once

// What a player calls an enemy aircraft, told by the pilot it carries: "Fighter", "Torpedo
// fighter", "Helicopter", "Bomber", or "Aircraft" for anything else.

#include <string_view>

namespace engine {
class GameObject;
}

namespace game {

std::string_view AircraftKind(const engine::GameObject& aircraft);

}  // namespace game
