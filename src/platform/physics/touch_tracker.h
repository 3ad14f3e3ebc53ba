#pragma once

// Finds which touches begin and which trigger overlaps end, by comparing the pairs touching
// after a step with those of the step before.

#include "platform/base/math.h"

#include <cstdint>
#include <vector>

namespace engine {

class Collider;

struct TouchPair {
    // The pair in creation order of its volumes: a was made first.
    Collider* a = nullptr;
    Collider* b = nullptr;
    Vec3 point{0};
    Vec3 normalTowardA{0};
    // Separation of the pair (negative when they overlap).
    float distance = 0;

    std::uint64_t idA = 0;
    std::uint64_t idB = 0;
};

class TouchTracker {
public:
    // A touch begins at this separation or closer and lasts while any contact remains.
    static constexpr float kBeginDistance = 0.001f;

    // Starts collecting the touches of a step.
    void Begin();
    // A contact found by the step (several per pair are fine; the closest is kept).
    void Offer(Collider& first, Collider& second, Vec3 point, Vec3 normalTowardFirst,
               float distance);
    // Ends the step: `began` gets new touches, `ended` touches gone since the last step, both
    // in pair order.
    void Finish(std::vector<TouchPair>& began, std::vector<TouchPair>& ended);
    // Drops every touch of a volume without reporting it.
    void Forget(const Collider& collider);
    // Drops one pair without reporting it.
    void Forget(const Collider& a, const Collider& b);

    std::size_t touching() const { return previous_.size(); }

private:
    std::vector<TouchPair> current_;
    std::vector<TouchPair> previous_;
};

}  // namespace engine
