#pragma once

// The one seeded generator of a world. The same seed gives the same draws.

#include <cstdint>
#include <random>

namespace engine {

class Random {
public:
    explicit Random(std::uint32_t seed = 1) : engine_(seed) {}
    void Seed(std::uint32_t seed) { engine_.seed(seed); }

    // An integer in [min, max): the upper bound is excluded; min when max <= min.
    int Range(int min, int max);
    // A real number in [min, max], both ends included.
    float Range(float min, float max);
    // A real number in [0, 1], both ends included.
    float Value();

private:
    std::mt19937 engine_;
};

}  // namespace engine
