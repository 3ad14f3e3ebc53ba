#pragma once

// One touch a step found, kept as data until the step is over (inside the physics folder only).
// The volumes are named by id, so one removed by an earlier event's behaviour is simply gone.

#include "platform/base/math.h"

#include <cstdint>

namespace engine {

struct PhysicsEvent {
    enum class Kind { TriggerExit, TriggerEnter, ContactEnter };

    Kind kind = Kind::ContactEnter;
    // The pair in creation order of its volumes: a was made first.
    std::uint64_t a = 0;
    std::uint64_t b = 0;
    Vec3 point{0};
    Vec3 normalTowardA{0};
    // a's velocity minus b's as they met (contacts only).
    Vec3 relativeVelocity{0};
};

}  // namespace engine
