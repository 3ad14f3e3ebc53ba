#include "support/lead_solver.h"

#include "combat/hitscan_bullet.h"
#include "combat/raycast_bullet.h"

#include "platform/core/blueprint.h"
#include "platform/fps/shooter.h"

#include <algorithm>
#include <vector>

namespace game {

using namespace engine;

namespace {

// Frame times outside this band (a paused frame, a stalled one) are read as the nearest end,
// so a paused game still shows where to aim once it runs again.
constexpr float kShortestFrame = 1.0f / 240.0f;
constexpr float kLongestFrame = 1.0f / 10.0f;
constexpr float kPausedFrame = 1.0f / 60.0f;

// A time of 0 becomes 1/60, not the shortest frame; 0.25 becomes 0.1 and 0.001 becomes 1/240. The
// result is above zero, so the stepping loops move forward in time.
float FrameTimeFor(float frameTime) {
    return frameTime <= 0 ? kPausedFrame : Clamp(frameTime, kShortestFrame, kLongestFrame);
}

// One round's flight, a frame at a time, as the physics step moves it and its own frame step
// pushes it.
class RoundStepper {
public:
    // Holds `flight` by reference, so it must outlive the stepper.
    RoundStepper(const RoundFlight& flight, float frameTime)
        : flight_(flight), dt_(frameTime), speed_(flight.muzzleSpeed), thrust_(flight.thrust) {}

    float time() const { return time_; }
    float reach() const { return reach_; }
    // Asks whether the next step would still end within the lifetime.
    bool alive() const { return time_ + dt_ <= flight_.lifetime; }

    // Distance uses the speed from before this frame's push, and the push uses the thrust from
    // before its change. With speed 100, thrust 50, step 10 and frames of 0.1, the first step
    // covers 10 and leaves speed 105 and thrust 60; the second brings the reach to 20.5.
    void Step() {
        reach_ += speed_ * dt_;
        if (flight_.thrusts) {
            speed_ += thrust_ * dt_;
            if (time_ < flight_.rampTime) {
                // The limit is tested before adding, so thrust can end up to one step above it: 95
                // with step 10 and limit 100 becomes 105.
                if (thrust_ < flight_.thrustMax) {
                    thrust_ += flight_.thrustStep;
                }
            } else {
                thrust_ = std::max(0.0f, thrust_ - 3 * flight_.thrustStep);
            }
        }
        time_ += dt_;
    }

private:
    const RoundFlight& flight_;
    float dt_;
    float speed_;
    float thrust_;
    float time_ = 0;
    float reach_ = 0;
};

// Whether a round's reach only grows: true unless its speed or thrust can fall below zero.
bool ReachOnlyGrows(const RoundFlight& flight) {
    return flight.muzzleSpeed >= 0 &&
           (!flight.thrusts || (flight.thrust >= 0 && flight.thrustStep >= 0));
}

// Where a round is after each frame of its life: seconds since it left the muzzle, and units
// flown. The aim aids ask for every aircraft every frame with the same flight, so the table of
// the last flight asked is kept.
struct FlightFrame {
    float time;
    float reach;
};

const std::vector<FlightFrame>& FlightFrames(const RoundFlight& flight, float frameTime) {
    thread_local std::optional<RoundFlight> askedFlight;
    thread_local float askedFrameTime = 0;
    thread_local std::vector<FlightFrame> frames;
    if (!askedFlight || !(*askedFlight == flight) || askedFrameTime != frameTime) {
        frames.clear();
        RoundStepper round(flight, frameTime);
        while (round.alive()) {
            round.Step();
            frames.push_back({round.time(), round.reach()});
        }
        askedFlight = flight;
        askedFrameTime = frameTime;
    }
    return frames;
}

}  // namespace

// A raycast round is settled first and skips the lifetime rules. A round with neither bullet
// component keeps the default lifetime and flies at its muzzle speed, and a shooter's positive
// roundLifetime can only shorten the flight.
std::optional<RoundFlight> RoundFlightOf(const Shooter& shooter) {
    if (!shooter.roundTemplate) {
        return std::nullopt;
    }
    const GameObject& round = shooter.roundTemplate->root();
    RoundFlight flight;
    flight.muzzleSpeed = shooter.muzzleSpeed;
    if (const auto* raycast = round.GetComponent<RaycastBullet>()) {
        flight.instant = true;
        flight.range = raycast->Range;
        return flight;
    }
    if (const auto* hitscan = round.GetComponent<HitscanBullet>()) {
        flight.thrusts = !hitscan->Projectile;
        flight.thrust = hitscan->Speed;
        flight.thrustMax = hitscan->SpeedMax;
        flight.thrustStep = hitscan->SpeedMult;
        flight.rampTime = HitscanBullet::kRampTime;
        flight.lifetime = HitscanBullet::kLifeTime;
    }
    if (shooter.roundLifetime > 0) {
        flight.lifetime = std::min(flight.lifetime, shooter.roundLifetime);
    }
    return flight;
}

float RoundReach(const RoundFlight& flight, float seconds, float frameTime) {
    if (flight.instant) {
        return flight.range;
    }
    RoundStepper round(flight, FrameTimeFor(frameTime));
    const float until = std::min(seconds, flight.lifetime);
    while (round.time() < until) {
        const float before = round.reach();
        const float from = round.time();
        round.Step();
        if (round.time() > until) {
            // Blends within the last frame: at speed 100 and frames of 0.1, asking for 0.25
            // seconds gives 20 before and 30 after the step, so 25.
            return Lerp(before, round.reach(), (until - from) / (round.time() - from));
        }
    }
    return round.reach();
}

std::optional<Vec3> LeadPoint(const RoundFlight& flight, Vec3 muzzle, Vec3 target,
                              Vec3 targetVelocity, float frameTime) {
    if (flight.instant) {
        if (glm::length(target - muzzle) > flight.range) {
            return std::nullopt;
        }
        return target;
    }
    const float dt = FrameTimeFor(frameTime);
    // The gap the round still has to close; the first frame it turns negative holds the meeting.
    float gapBefore = glm::length(target - muzzle);
    if (gapBefore <= 0) {
        return target;
    }
    const std::vector<FlightFrame>& frames = FlightFrames(flight, dt);
    // A target that even coming straight at the gun stays beyond the farthest a round gets
    // (with a margin for rounding) is out of reach without looking through the round's life.
    const float finalReach = frames.empty() ? 0.0f : frames.back().reach;
    const float closest = gapBefore - glm::length(targetVelocity) * flight.lifetime;
    if (ReachOnlyGrows(flight) && closest > finalReach * 1.001f + 1) {
        return std::nullopt;
    }
    float from = 0;
    for (const FlightFrame& frame : frames) {
        const float gap = glm::length(target + targetVelocity * frame.time - muzzle) - frame.reach;
        if (gap <= 0) {
            const float meet = Lerp(from, frame.time, gapBefore / (gapBefore - gap));
            return target + targetVelocity * meet;
        }
        gapBefore = gap;
        from = frame.time;
    }
    return std::nullopt;
}

}  // namespace game
