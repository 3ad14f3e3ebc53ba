#pragma once

// Seeded white noise for sound synthesis: the same seed gives the same samples everywhere.

#include <cstdint>

namespace engine {

class WhiteNoise {
public:
    explicit WhiteNoise(std::uint32_t seed) : state_(seed ? seed : 0x9e3779b9u) {}

    // Uniform in [-1, 1].
    float Next() { return Unit() * 2.0f - 1.0f; }
    // Uniform in [0, 1].
    float Unit() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return static_cast<float>(state_ >> 8) * (1.0f / 16777215.0f);
    }
    // Uniform in [low, high].
    float Between(float low, float high) { return low + (high - low) * Unit(); }

private:
    std::uint32_t state_;
};

}  // namespace engine
