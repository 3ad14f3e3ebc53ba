#pragma once

// Game time, the simulation tick and the time scale.
// The simulation advances in ticks of kTick seconds; a drawn frame runs as many ticks as the
// real time since the start owes (at most kMaxTicksPerFrame, the rest is dropped so a slow
// machine slows the game down rather than falling ever further behind). In a tick
// dt = kTick x time scale and game time is the sum of those dts, so a time scale of 0 stops
// game time, waits, timers and the physics. Counting whole ticks from the total real time makes
// frame lengths such as 1/90 or 1/144 s owe exactly the ticks 1/60 s frames owe over a run.

#include <cstdint>

namespace engine {

class Clock {
public:
    static constexpr double kTick = 1.0 / 60.0;
    static constexpr int kMaxTicksPerFrame = 4;

    // Seconds of game time since the world started.
    float time() const { return static_cast<float>(time_); }
    double preciseTime() const { return time_; }
    // Game seconds of this tick (the tick length times the time scale).
    float deltaTime() const { return deltaTime_; }
    // The tick length, whatever the time scale.
    float unscaledDeltaTime() const { return static_cast<float>(kTick); }
    // Seconds of ticks run since the world started, at any time scale: the simulation's own
    // real time, the same at every frame rate.
    float realtime() const { return static_cast<float>(static_cast<double>(ticks_) * kTick); }
    float timeScale() const { return timeScale_; }
    void SetTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }
    // Ticks run since the world started.
    std::uint64_t tickCount() const { return ticks_; }
    // Drawn frames since the world started.
    std::uint64_t frameCount() const { return frameCount_; }

    // For what is drawn: real seconds of this drawn frame (capped like its ticks), and how far
    // the wall clock is past the last tick, in ticks (0 to 1), to place things between the
    // last two ticks.
    float frameDeltaTime() const { return frameDelta_; }
    float interpolation() const { return interpolation_; }

    // Engine use: starts a drawn frame that took `realDelta` seconds and returns the ticks it
    // owes, at most `maxTicks` (and kMaxTicksPerFrame).
    int BeginFrame(double realDelta, int maxTicks = kMaxTicksPerFrame);
    // Engine use: starts one of the frame's ticks.
    void BeginTick();

private:
    double time_ = 0;
    double owed_ = 0;  // real seconds since the start, less what slow frames dropped
    float deltaTime_ = 0;
    float timeScale_ = 1;
    float frameDelta_ = 0;
    float interpolation_ = 0;
    std::uint64_t ticks_ = 0;
    std::uint64_t frameCount_ = 0;
};

}  // namespace engine
