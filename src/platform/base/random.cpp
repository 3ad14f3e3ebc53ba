/*
 * Maps 32-bit draws from Next, which advances one 64-bit state, onto integer and real ranges, so
 * repeating a run takes the same seed and the same order of calls.
 */
#include "platform/base/random.h"

namespace engine {

namespace {
constexpr std::uint64_t kMultiplier = 6364136223846793005u;
constexpr std::uint64_t kIncrement = 1442695040888963407u;
}  // namespace

void Random::Seed(std::uint32_t seed) {
    state_ = 0;
    Next();
    state_ += seed;
    Next();
}

std::uint32_t Random::Next() {
    const std::uint64_t old = state_;
    state_ = old * kMultiplier + kIncrement;
    const auto shifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
    const auto turn = static_cast<std::uint32_t>(old >> 59u);
    // Rotates right by turn; the mask keeps the left shift below 32 when turn is 0.
    return (shifted >> turn) | (shifted << ((32u - turn) & 31u));
}

int Random::Range(int min, int max) {
    if (max <= min) {
        return min;
    }
    // Widened first, since max - min can overflow int. With a span of 10, a draw of 2^31 gives 5
    // and the largest gives 9.
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    // Multiply-shift keeps the draw unbiased enough for a game and independent of the library.
    const std::uint64_t draw = (static_cast<std::uint64_t>(Next()) * span) >> 32;
    return static_cast<int>(min + static_cast<std::int64_t>(draw));
}

float Random::Value() {
    return static_cast<float>(static_cast<double>(Next()) / 4294967295.0);
}

float Random::Range(float min, float max) {
    const float t = Value();
    return t >= 1.0f ? max : min + (max - min) * t;
}

}  // namespace engine
