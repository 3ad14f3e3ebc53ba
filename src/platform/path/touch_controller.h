#pragma once

// An on-screen touch stick that aims the rig camera. `zone` is its area as fractions of the
// screen (x, y, width, height from the bottom left). While a touch that began in the zone is
// held, the camera turns toward the side the touch has moved to from where it began, at up to
// `turnSpeed` degrees a second (full speed `stickRadius` pixels out). Touches that begin in the
// zone are not swipes. Disabled, or while the rig takes no gameplay input, it does nothing.

#include "platform/core/behaviour.h"

#include <unordered_map>

namespace engine {

class RigCamera;
class RigInput;

class TouchController : public Behaviour {
public:
    Vec4 zone{0, 0, 0.3f, 0.5f};
    float stickRadius = 60;
    float turnSpeed = 90;
    Ref<RigCamera> rigCamera;  // none: the rig camera of the scene

    // The zone in screen pixels.
    Vec4 ZoneInPixels() const;

    void Describe(Fields& f) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

private:
    static constexpr std::uint64_t kSearchInterval = 30;  // ticks between looks for a rig

    RigInput* Bind();

    Ref<RigInput> rigInput_;
    std::uint64_t nextSearchTick_ = 0;
    std::unordered_map<int, Vec2> starts_;  // where each of our touches began
};

}  // namespace engine
