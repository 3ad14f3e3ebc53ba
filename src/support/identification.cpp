/*
 * Keeps the running record of one aircraft's sighting and turns it into an identity and then a
 * name. Observe has to run each frame for the held time to count, and nothing here resets `known`.
 */
#include "support/identification.h"

#include "support/aircraft_kind.h"

namespace game {

void Identification::Observe(Sighting& sighting, float distance, bool inSight, float dt) {
    // A single frame out of sight starts the count again: 0.9 s, a break and 0.2 s give 0.2.
    sighting.held = inSight ? sighting.held + dt : 0.0f;
    // Frame times rarely add up to the second exactly; a hair short counts as held.
    constexpr float kSlack = 1e-4f;
    // Nearness alone is enough, even out of the sight.
    if (distance <= kNearMetres || sighting.held + kSlack >= kHoldSeconds) {
        sighting.known = true;
    }
}

Identity Identification::Of(const Sighting& sighting, bool friendly) {
    if (!sighting.known) {
        return Identity::Unknown;
    }
    return friendly ? Identity::Friendly : Identity::Enemy;
}

std::string Identification::Name(Identity identity, const engine::GameObject& aircraft) {
    switch (identity) {
        case Identity::Unknown:
            return "Unknown";
        case Identity::Friendly:
            return "Friendly";
        case Identity::Enemy:
            break;
    }
    return std::string(AircraftKind(aircraft));
}

}  // namespace game
