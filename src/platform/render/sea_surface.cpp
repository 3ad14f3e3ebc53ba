/*
 * Builds the sea from four sine swells added to a mean level, the y of the component's object. The
 * swells are worked out from the public wave fields on each call, so an edited field counts from
 * the next HeightAt.
 */
#include "platform/render/sea_surface.h"

#include "platform/core/transform.h"
#include "platform/core/world.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

void SeaSurface::Describe(Fields& fields) {
    Component::Describe(fields);
    GUNNER_FIELD(fields, deepColor);
    GUNNER_FIELD(fields, shallowColor);
    GUNNER_FIELD(fields, waveHeight);
    GUNNER_FIELD(fields, waveLength);
    GUNNER_FIELD(fields, waveSpeed);
    GUNNER_FIELD(fields, windDirection);
    GUNNER_FIELD(fields, extent);
}

std::array<Swell, 4> SeaSurface::swells() const {
    // Smaller swells at angles to the wind break up the pattern.
    constexpr float kTurn[4] = {0, 23, -41, 67};
    // With a waveLength of 36 the swells are 36, 19.08, 11.16 and 6.84 units long.
    constexpr float kLength[4] = {1, 0.53f, 0.31f, 0.19f};
    // Where all four crests meet, the surface stands 1.82 times waveHeight above the mean level.
    constexpr float kHeight[4] = {1, 0.45f, 0.25f, 0.12f};
    std::array<Swell, 4> result;
    for (int i = 0; i < 4; ++i) {
        const float angle = glm::radians(windDirection + kTurn[i]);
        Swell& s = result[i];
        s.direction = {std::sin(angle), std::cos(angle)};
        // The floor matters because HeightAt divides by the wavelength.
        s.wavelength = std::max(waveLength * kLength[i], 0.01f);
        s.amplitude = waveHeight * kHeight[i];
        // Deep-water waves travel at sqrt(g L / 2 pi).
        s.speed = waveSpeed * std::sqrt(9.81f * s.wavelength / (2 * std::numbers::pi_v<float>));
    }
    return result;
}

float SeaSurface::HeightAt(Vec2 xz, float time) const {
    float height = level();
    for (const Swell& s : swells()) {
        const float k = 2 * std::numbers::pi_v<float> / s.wavelength;
        // Subtracting speed times time moves each crest along the swell's direction.
        height += s.amplitude * std::sin(k * (glm::dot(s.direction, xz) - s.speed * time));
    }
    return height;
}

float SeaSurface::level() const {
    return transform().position().y;
}

SeaSurface* SeaSurface::Of(World& world) {
    for (SeaSurface* sea : world.FindObjectsOfType<SeaSurface>()) {
        if (sea->enabled()) {
            return sea;
        }
    }
    return nullptr;
}

}  // namespace engine
