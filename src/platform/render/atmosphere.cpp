/*
 * Registers the sky, fog and ambient settings as named fields and looks up the atmosphere a world
 * uses.
 */
#include "platform/render/atmosphere.h"

#include "platform/core/world.h"

namespace engine {

void Atmosphere::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("zenithColor", zenithColor);
    fields("horizonColor", horizonColor);
    fields("groundColor", groundColor);
    fields("sunGlowColor", sunGlowColor);
    fields("sunSize", sunSize);
    fields("cloudiness", cloudiness);
    fields("fog", fog);
    fields("fogDensity", fogDensity);
    fields("ambientColor", ambientColor);
}

// Disabled ones are passed over; with several enabled, the first in the world's search order wins.
Atmosphere* Atmosphere::Of(World& world) {
    for (Atmosphere* atmosphere : world.FindObjectsOfType<Atmosphere>()) {
        if (atmosphere->enabled()) {
            return atmosphere;
        }
    }
    return nullptr;
}

}  // namespace engine
