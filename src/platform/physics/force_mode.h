#pragma once

namespace engine {

// How a pushed amount changes a body's motion.
enum class ForceMode {
    Force,           // mass x distance / s^2, spread over the next physics step
    Impulse,         // mass x distance / s, at once
    VelocityChange,  // distance / s, at once, whatever the mass
    Acceleration,    // distance / s^2 over the next step, whatever the mass
};

}  // namespace engine
