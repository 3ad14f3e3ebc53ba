#include "platform/core/random.h"

namespace engine {

int Random::Range(int min, int max) {
    if (max <= min) {
        return min;
    }
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    // Multiply-shift keeps the draw unbiased enough for a game and independent of the library.
    const std::uint64_t draw = (static_cast<std::uint64_t>(engine_()) * span) >> 32;
    return static_cast<int>(min + static_cast<std::int64_t>(draw));
}

float Random::Value() {
    return static_cast<float>(static_cast<double>(engine_()) / 4294967295.0);
}

float Random::Range(float min, float max) {
    const float t = Value();
    return t >= 1.0f ? max : min + (max - min) * t;
}

}  // namespace engine
