#include "platform/render/draw_detail.h"

#include "platform/base/log.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace engine {

namespace {
constexpr float kSlowLongEnough = 2;     // seconds of slow frames before a step down
constexpr float kStepUpProvedWrong = 4;  // a step down this soon after a step up undoes it
constexpr float kLongestStepUpWait = 120;
}  // namespace

DrawDetail& DrawDetail::Of(World& world) {
    if (DrawDetail* detail = world.FindSystem<DrawDetail>()) {
        return *detail;
    }
    return world.AddSystem<DrawDetail>();
}

float DrawDetail::ParticleShare(const World& world) {
    const DrawDetail* detail = world.FindSystem<DrawDetail>();
    return detail ? std::clamp(detail->particleShare, 0.0f, 1.0f) : 1.0f;
}

void DrawDetail::BeginFrame(World& world) {
    // The drawn frame's own real length (the simulation's ticks say nothing of drawing).
    const double frameTime = world.clock().frameCount() > 1 ? world.clock().frameDeltaTime() : 0;
    if (automatic && frameTime > 0) {
        // A frame after a long stall (a hidden page, a scene load) says nothing of drawing.
        Adapt(static_cast<float>(std::min(frameTime, 0.25)));
    }
}

void DrawDetail::Adapt(float frameTime) {
    averageFrame_ += (frameTime - averageFrame_) * 0.1f;
    slowFor_ = averageFrame_ > kSlowFrame ? slowFor_ + frameTime : 0;
    quickFor_ = averageFrame_ < kQuickFrame ? quickFor_ + frameTime : 0;
    sinceStepUp_ += frameTime;
    const float before = sceneScale;
    if (slowFor_ >= kSlowLongEnough && sceneScale > kLowestAutomaticScale + 1e-3f) {
        if (sinceStepUp_ < kStepUpProvedWrong) {
            stepUpAfter_ = std::min(stepUpAfter_ * 2, kLongestStepUpWait);
        }
        sceneScale = std::max(sceneScale - kAutomaticStep, kLowestAutomaticScale);
        slowFor_ = 0;
    } else if (quickFor_ >= stepUpAfter_ && sceneScale < 1 - 1e-3f) {
        sceneScale = std::min(sceneScale + kAutomaticStep, 1.0f);
        quickFor_ = 0;
        sinceStepUp_ = 0;
    }
    if (sceneScale != before) {
        Log::Info("Graphics AUTO: the 3D view at " +
                  std::to_string(static_cast<int>(std::lround(sceneScale * 100))) +
                  "% of the resolution");
    }
}

}  // namespace engine
