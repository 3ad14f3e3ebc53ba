#pragma once

// Where to aim a gun so that its rounds meet a moving target. A round flies straight from the
// muzzle: it leaves at the gun's muzzle speed and, when it carries its own thrust, is pushed
// along its path every frame by a thrust factor that ramps up for a while and then dies away.
// The target is taken to keep its velocity.

#include "platform/base/math.h"

#include <optional>

namespace engine {
class Shooter;
}

namespace game {

struct RoundFlight {
    float muzzleSpeed = 0;
    // Instant rounds hit along a ray of `range` units the moment they are fired.
    bool instant = false;
    float range = 0;
    // Rounds with thrust gain `thrust` x frame time of speed per frame; the thrust grows by
    // `thrustStep` per frame up to `thrustMax` for `rampTime` seconds, then falls by three
    // steps per frame to 0.
    bool thrusts = false;
    float thrust = 0;
    float thrustMax = 0;
    float thrustStep = 0;
    float rampTime = 0;
    // Seconds a round lives; the aim point must be reached within it.
    float lifetime = 7;

    bool operator==(const RoundFlight&) const = default;
};

// The flight of the rounds `shooter` fires now, read from its round template; none without a
// round template.
std::optional<RoundFlight> RoundFlightOf(const engine::Shooter& shooter);

// Units a round has flown `seconds` after it left the muzzle, at a frame time of `frameTime`.
float RoundReach(const RoundFlight& flight, float seconds, float frameTime);

// The point to aim at from `muzzle` so that a round fired now meets a target at `target`
// moving with `targetVelocity`: where the target will be when the round gets there. None when
// no round can reach it within its lifetime (or range).
std::optional<engine::Vec3> LeadPoint(const RoundFlight& flight, engine::Vec3 muzzle,
                                      engine::Vec3 target, engine::Vec3 targetVelocity,
                                      float frameTime);

}  // namespace game
