#pragma once

// The open sea: a wavy surface at its object's height that follows the camera to the horizon.
// The waves are a few travelling swells; HeightAt gives the same surface the renderer draws.

#include "platform/core/component.h"

#include <array>

namespace engine {

class World;

struct Swell {
    Vec2 direction{1, 0};  // unit, in the xz plane
    float amplitude = 0;
    float wavelength = 1;
    float speed = 0;  // units per second along `direction`
};

class SeaSurface : public Component {
public:
    Color deepColor{0.04f, 0.13f, 0.20f, 1};
    Color shallowColor{0.10f, 0.32f, 0.36f, 1};
    // Height of the largest swell's crest above the mean level.
    float waveHeight = 0.45f;
    float waveLength = 36;
    // 1 is the natural pace of swells of that length.
    float waveSpeed = 1;
    // Where the wind blows toward, degrees about +y from +z.
    float windDirection = 30;
    // How far the surface reaches from the camera.
    float extent = 5000;

    void Describe(Fields& fields) override;

    std::array<Swell, 4> swells() const;
    // The surface height at a world position and game time.
    float HeightAt(Vec2 xz, float time) const;
    float level() const;

    static SeaSurface* Of(World& world);
};

}  // namespace engine
