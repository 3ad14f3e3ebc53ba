#pragma once

// The one seeded generator of a world. The same seed gives the same draws.

#include <cstdint>

namespace engine {

class Random {
public:
    explicit Random(std::uint32_t seed = 1) { Seed(seed); }
    // Starts the draws afresh; cheap, as effects seed their own generator when made.
    void Seed(std::uint32_t seed);

    // An integer in [min, max): the upper bound is excluded; min when max <= min.
    int Range(int min, int max);
    // A real number in [min, max], both ends included.
    float Range(float min, float max);
    // A real number in [0, 1], both ends included.
    float Value();

private:
    // A permuted congruential generator: 64 bits of state, 32 bits a draw, no tables to fill.
    std::uint32_t Next();

    std::uint64_t state_ = 0;
};

}  // namespace engine
