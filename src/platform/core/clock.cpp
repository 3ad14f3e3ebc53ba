#include "platform/core/clock.h"

#include <algorithm>

namespace engine {

void Clock::BeginFrame(float realDelta) {
    realDelta = std::max(realDelta, 0.0f);
    realtime_ += realDelta;
    unscaledDeltaTime_ = std::min(realDelta, kMaxFrameTime);
    deltaTime_ = unscaledDeltaTime_ * timeScale_;
    time_ += deltaTime_;
    ++frameCount_;
}

bool Clock::TakeFixedStep() {
    // A little slack so that 0.02 s frames take exactly one step despite rounding.
    if (fixedTime_ + kFixedStep <= time_ + 1e-7) {
        fixedTime_ += kFixedStep;
        return true;
    }
    return false;
}

}  // namespace engine
