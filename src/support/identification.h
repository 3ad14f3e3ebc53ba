#pragma once

// Whether the gunner can tell what an aircraft is. An aircraft reads as "Unknown" until it
// comes within `kNearMetres` or is held in the sight (near the crosshair) for `kHoldSeconds`
// on end; from then on it stays known, as an enemy of its type or as friendly.

#include <string>

namespace engine {
class GameObject;
}

namespace game {

enum class Identity { Unknown, Enemy, Friendly };

struct Sighting {
    // Seconds the aircraft has been in the sight without a break.
    float held = 0;
    bool known = false;
};

class Identification {
public:
    static constexpr float kNearMetres = 700;
    static constexpr float kHoldSeconds = 1;

    // One frame of watching: `distance` from the gun, `inSight` near the crosshair.
    static void Observe(Sighting& sighting, float distance, bool inSight, float dt);
    static Identity Of(const Sighting& sighting, bool friendly);
    // What the marker calls it: "Unknown", "Friendly" or the enemy's type.
    static std::string Name(Identity identity, const engine::GameObject& aircraft);
};

}  // namespace game
