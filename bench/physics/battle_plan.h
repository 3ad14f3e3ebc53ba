#pragma once

// The battle every physics world of the benchmark plays: aircraft flown along circles by code
// and rounds fired from the ship at them, each round fired again when it hits something or
// has flown for 1.5 s. Every motion follows from the numbers here, so the worlds move alike.

#include "platform/base/math.h"

#include <cstdint>

namespace bench_physics {

using engine::Quat;
using engine::Vec3;

struct BattlePlan {
    int aircraft = 30;
    int rounds = 300;
    static constexpr int kFrames = 600;
    static constexpr float kFrameTime = 1 / 60.0f;
    static constexpr float kStep = 0.02f;
    static constexpr float kRoundRadius = 0.05f;
    static constexpr float kRoundMass = 0.02f;
    static constexpr float kRoundLife = 1.5f;
    static constexpr float kAircraftMass = 2000;
    static constexpr int kRoundLayer = 8;
    inline static const Vec3 kAircraftSize{12, 3, 10};

    struct Placement {
        Vec3 position;
        Quat rotation;
    };
    struct Shot {
        Vec3 from;
        Vec3 velocity;
    };

    Placement Aircraft(int index, float time) const;
    // The `generation`th firing of round `index`, at `time`.
    Shot Fire(int index, int generation, float time) const;
};

}  // namespace bench_physics
