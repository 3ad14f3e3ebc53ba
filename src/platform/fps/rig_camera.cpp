#include "platform/fps/rig_camera.h"

#include "platform/core/world.h"
#include "platform/fps/rig_input.h"
#include "platform/fps/wrap_degrees.h"

#include <cmath>

namespace engine {

void RigCamera::Turn(float yawDegrees, float pitchDegrees) {
    yaw += yawDegrees;
    pitch += pitchDegrees;
    ClampAndApply();
}

void RigCamera::AimAt(Vec3 worldPoint) {
    Vec3 d = worldPoint - transform().position();
    if (const Transform* parent = transform().parent()) {
        d = parent->InverseTransformDirection(d);
    }
    if (glm::length(d) < 1e-6f) {
        return;
    }
    yaw = glm::degrees(std::atan2(d.x, d.z));
    pitch = glm::degrees(std::atan2(d.y, std::sqrt(d.x * d.x + d.z * d.z)));
    ClampAndApply();
}

void RigCamera::OnCreate() {
    ClampAndApply();
}

void RigCamera::OnStart() {
    rigInput_ = object().GetComponentInParent<RigInput>(true);
}

void RigCamera::OnFrame() {
    RigInput* in = rigInput();
    if (!in || world().clock().timeScale() == 0) {
        return;
    }
    const float flip = invertPitch ? -1.0f : 1.0f;
    const Vec2 drag = in->MouseDrag() * dragSensitivity + in->SwipeDrag() * swipeSensitivity +
                      in->AimKeys() * keySpeed * deltaTime();
    if (drag.x != 0 || drag.y != 0) {
        Turn(drag.x, drag.y * flip);
    }
}

void RigCamera::ClampAndApply() {
    if (maxYaw - minYaw >= 360) {
        yaw = WrapDegrees(yaw);
    } else {
        yaw = Clamp(yaw, minYaw, maxYaw);
    }
    pitch = Clamp(pitch, minPitch, maxPitch);
    // A negative turn about x raises the view.
    transform().SetLocalRotation(Euler(-pitch, yaw, 0));
}

RigInput* RigCamera::rigInput() {
    if (!rigInput_) {
        rigInput_ = object().GetComponentInParent<RigInput>(true);
    }
    return rigInput_.get();
}

void RigCamera::Describe(Fields& f) {
    Behaviour::Describe(f);
    f("yaw", yaw);
    f("pitch", pitch);
    f("minYaw", minYaw);
    f("maxYaw", maxYaw);
    f("minPitch", minPitch);
    f("maxPitch", maxPitch);
    f("dragSensitivity", dragSensitivity);
    f("swipeSensitivity", swipeSensitivity);
    f("keySpeed", keySpeed);
    f("invertPitch", invertPitch);
}

}  // namespace engine
