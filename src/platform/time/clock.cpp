#include "platform/time/clock.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Frame lengths are summed from floats: a little slack keeps a total that should be a whole
// number of ticks from falling a hair short of it.
constexpr double kSlack = 1e-3;
}  // namespace

int Clock::BeginFrame(double realDelta, int maxTicks) {
    realDelta = std::max(realDelta, 0.0);
    ++frameCount_;
    owed_ += realDelta;
    const double due = std::floor(owed_ / kTick + kSlack) - static_cast<double>(ticks_);
    int ticks = static_cast<int>(std::clamp(due, 0.0, static_cast<double>(kMaxTicksPerFrame)));
    if (due > kMaxTicksPerFrame) {
        owed_ -= (due - kMaxTicksPerFrame) * kTick;
    }
    ticks = std::clamp(ticks, 0, std::max(maxTicks, 0));
    frameDelta_ = static_cast<float>(std::min(realDelta, kMaxTicksPerFrame * kTick));
    const double ahead = owed_ / kTick - static_cast<double>(ticks_ + static_cast<unsigned>(ticks));
    interpolation_ = static_cast<float>(std::clamp(ahead, 0.0, 1.0));
    return ticks;
}

void Clock::BeginTick() {
    ++ticks_;
    deltaTime_ = static_cast<float>(kTick * timeScale_);
    time_ += kTick * static_cast<double>(timeScale_);
}

}  // namespace engine
