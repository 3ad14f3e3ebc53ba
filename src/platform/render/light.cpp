/*
 * Describes the light's fields, takes its direction from the object's transform and picks the
 * world's sun.
 */
#include "platform/render/light.h"

#include "platform/core/transform.h"
#include "platform/core/world.h"

namespace engine {

void Light::Describe(Fields& fields) {
    Component::Describe(fields);
    GUNNER_FIELD(fields, color);
    GUNNER_FIELD(fields, intensity);
}

Vec3 Light::direction() const {
    return transform().forward();
}

Light* Light::Sun(World& world) {
    // With several enabled lights, the world's listing order decides.
    for (Light* light : world.FindObjectsOfType<Light>()) {
        if (light->enabled()) {
            return light;
        }
    }
    return nullptr;
}

}  // namespace engine
