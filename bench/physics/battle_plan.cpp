/*
 * Computes where an aircraft is at a given time and how a round is fired, without storing anything
 * between calls. Each call seeds its own generator from the indices, so callers may ask in
 * whatever order they like. Fire asks Aircraft for its target's place at the moment of firing and
 * aims near it.
 */
#include "battle_plan.h"

#include <cmath>

namespace bench_physics {

namespace {

// A small counter-based generator: the same (a, b, c) always gives the same numbers.
class Draws {
public:
    Draws(std::uint64_t a, std::uint64_t b, std::uint64_t c)
        : state_(a * 0x9E3779B97F4A7C15ull ^ b * 0xC2B2AE3D27D4EB4Full ^
                 c * 0x165667B19E3779F9ull) {}
    float Between(float low, float high) {
        state_ += 0x9E3779B97F4A7C15ull;
        std::uint64_t z = state_;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        z ^= z >> 31;
        // The top 24 bits fit a float exactly and give a fraction from 0 up to but not including
        // 1.
        return low + (high - low) * static_cast<float>(z >> 40) / static_cast<float>(1 << 24);
    }

private:
    std::uint64_t state_;
};

}  // namespace

BattlePlan::Placement BattlePlan::Aircraft(int index, float time) const {
    // Time is not part of the seed, so an aircraft keeps its circle and speed throughout.
    Draws draw(1, static_cast<std::uint64_t>(index), 0);
    const float radius = draw.Between(150, 400);
    const float height = draw.Between(40, 200);
    const float speed = draw.Between(60, 120);
    const float start = draw.Between(0, 6.2831853f);
    const float turn = (index % 2 == 0 ? 1.0f : -1.0f) * speed / radius;
    const float angle = start + turn * time;
    const Vec3 position(radius * std::cos(angle), height, radius * std::sin(angle));
    const Vec3 heading(-std::sin(angle) * turn, 0, std::cos(angle) * turn);
    return {position, engine::LookRotation(heading)};
}

BattlePlan::Shot BattlePlan::Fire(int index, int generation, float time) const {
    Draws draw(2, static_cast<std::uint64_t>(index), static_cast<std::uint64_t>(generation));
    const Vec3 from(draw.Between(-10, 10), 8, draw.Between(-40, 40));
    // With 30 aircraft the draw ends at 29.999, so truncation yields 0 to 29.
    const int target = static_cast<int>(draw.Between(0, static_cast<float>(aircraft) - 0.001f));
    const Vec3 aim = Aircraft(target, time).position +
                     Vec3(draw.Between(-15, 15), draw.Between(-8, 8), draw.Between(-15, 15));
    const float speed = draw.Between(1000, 1500);
    return {from, glm::normalize(aim - from) * speed};
}

}  // namespace bench_physics
