/*
 * Hands the sky, fog and ambient settings to the field visitor and finds the atmosphere a world
 * uses.
 */
#include "platform/render/atmosphere.h"

#include "platform/core/world.h"

namespace engine {

void Atmosphere::Describe(Fields& fields) {
    Component::Describe(fields);
    GUNNER_FIELD(fields, zenithColor);
    GUNNER_FIELD(fields, horizonColor);
    GUNNER_FIELD(fields, groundColor);
    GUNNER_FIELD(fields, sunGlowColor);
    GUNNER_FIELD(fields, sunSize);
    GUNNER_FIELD(fields, cloudiness);
    GUNNER_FIELD(fields, fog);
    GUNNER_FIELD(fields, fogDensity);
    GUNNER_FIELD(fields, ambientColor);
}

Atmosphere* Atmosphere::Of(World& world) {
    for (Atmosphere* atmosphere : world.FindObjectsOfType<Atmosphere>()) {
        // Disabled ones are passed over, so with several enabled the first in the world's order
        // wins.
        if (atmosphere->enabled()) {
            return atmosphere;
        }
    }
    return nullptr;
}

}  // namespace engine
