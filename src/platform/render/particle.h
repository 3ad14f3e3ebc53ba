#pragma once

// One live particle of an effect, and how effects are blended into the picture.

#include "platform/base/math.h"
#include "platform/render/enum_names.h"

namespace engine {

struct Particle {
    Vec3 position{0};  // world space, or the emitter's own space when it simulates locally
    Vec3 previous{0};  // the position as the last tick that moved it began, for drawing
    Vec3 velocity{0};
    float size = 1;
    float startSize = 1;
    float rotation = 0;  // degrees about the view axis
    float angularVelocity = 0;
    float age = 0;
    float lifetime = 1;
    Color color{};

    // 0 when born, 1 when it dies.
    float lifeFraction() const { return lifetime > 0 ? age / lifetime : 1; }
};

// Additive for fire, flashes and tracers; alpha for smoke and spray.
enum class ParticleBlend { Alpha, Additive };

inline constexpr EnumNames<ParticleBlend, 2> kParticleBlendNames{
    {{ParticleBlend::Alpha, "alpha"}, {ParticleBlend::Additive, "additive"}}};

}  // namespace engine
