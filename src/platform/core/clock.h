#pragma once

// Game time, frame time and the time scale.
// Frame time dt = min(real dt, 1/3 s) x time scale; game time is the sum of the frame times,
// so a time scale of 0 stops game time, waits, timers and fixed steps.

#include <cstdint>

namespace engine {

class Clock {
public:
    static constexpr float kMaxFrameTime = 1.0f / 3.0f;
    static constexpr float kFixedStep = 0.02f;

    // Seconds of game time since the world started.
    float time() const { return static_cast<float>(time_); }
    double preciseTime() const { return time_; }
    // Game seconds of this frame.
    float deltaTime() const { return deltaTime_; }
    float unscaledDeltaTime() const { return unscaledDeltaTime_; }
    // Real seconds since the world started (not scaled, not capped).
    float realtime() const { return static_cast<float>(realtime_); }
    float timeScale() const { return timeScale_; }
    void SetTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }
    float fixedDeltaTime() const { return kFixedStep; }
    // Game time at the last fixed step.
    float fixedTime() const { return static_cast<float>(fixedTime_); }
    std::uint64_t frameCount() const { return frameCount_; }

    // Engine use: start a frame that took `realDelta` seconds.
    void BeginFrame(float realDelta);
    // Engine use: true while another fixed step is due; each call consumes one.
    bool TakeFixedStep();

private:
    double time_ = 0;
    double realtime_ = 0;
    double fixedTime_ = 0;
    float deltaTime_ = 0;
    float unscaledDeltaTime_ = 0;
    float timeScale_ = 1;
    std::uint64_t frameCount_ = 0;
};

}  // namespace engine
