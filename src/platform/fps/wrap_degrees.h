#pragma once

#include <cmath>

namespace engine {

// The same angle in (-180, 180] degrees.
inline float WrapDegrees(float degrees) {
    degrees = std::fmod(degrees, 360.0f);
    if (degrees > 180) {
        degrees -= 360;
    } else if (degrees <= -180) {
        degrees += 360;
    }
    return degrees;
}

}  // namespace engine
