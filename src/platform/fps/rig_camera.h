#pragma once

// Aims the rig. It turns its own object (the gunner's view, with the guns as children, so the
// guns follow the aim) by `yaw` about the vertical and `pitch` about its right axis, relative
// to its parent, within limits set in scene data. It aims by mouse drag, touch swipe and the
// aim keys, read through the rig's input; other controls (a touch stick, a built-in gunner)
// turn it with Turn or AimAt. Nothing aims while game time is stopped.

#include "platform/core/behaviour.h"

namespace engine {

class RigInput;

class RigCamera : public Behaviour {
public:
    float yaw = 0;    // degrees to the right of the parent's forward
    float pitch = 0;  // degrees above the parent's horizon
    float minYaw = -150;
    float maxYaw = 150;  // a range of 360 or more turns freely
    float minPitch = -10;
    float maxPitch = 70;
    float dragSensitivity = 0.2f;   // degrees per pixel of mouse drag
    float swipeSensitivity = 0.2f;  // degrees per pixel of touch swipe
    float keySpeed = 60;            // degrees per second while an aim key is held
    bool invertPitch = false;

    // Adds to the aim, then keeps it within the limits.
    void Turn(float yawDegrees, float pitchDegrees);
    // Aims at a world point as far as the limits allow.
    void AimAt(Vec3 worldPoint);
    // The direction the guns point, in world space.
    Vec3 aimDirection() const { return transform().forward(); }

    void Describe(Fields& f) override;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

private:
    void ClampAndApply();
    RigInput* rigInput();

    Ref<RigInput> rigInput_;
};

}  // namespace engine
