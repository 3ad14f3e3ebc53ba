#pragma once

// The look of the air of a scene: the sky's colours, the distance fog that fades everything
// into the sky near the horizon, and the ambient light. One per scene; without one the
// renderer uses these defaults (an evening over the Pacific).

#include "platform/core/component.h"

namespace engine {

class World;

class Atmosphere : public Component {
public:
    Color zenithColor{0.13f, 0.18f, 0.42f, 1};
    Color horizonColor{1.0f, 0.56f, 0.30f, 1};
    // Below the horizon line, seen only where no sea covers it.
    Color groundColor{0.16f, 0.14f, 0.20f, 1};
    // The halo around the sun and the sun's disc.
    Color sunGlowColor{1.0f, 0.72f, 0.38f, 1};
    float sunSize = 1.0f;
    // How much the streaks of cloud show, 0 to 1.
    float cloudiness = 0.6f;
    bool fog = true;
    // Exponential fog: the fraction of light left after d units is exp(-(density d)^2).
    float fogDensity = 0.0009f;
    Color ambientColor{0.50f, 0.44f, 0.56f, 1};

    void Describe(Fields& fields) override;

    // The scene's enabled atmosphere, or none.
    static Atmosphere* Of(World& world);
};

}  // namespace engine
