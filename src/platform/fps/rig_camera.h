#pragma once

// Aims the rig. It turns its own object (the gunner's view, with the guns as children, so the
// guns follow the aim) by `yaw` about the vertical and `pitch` about its right axis, relative
// to its parent, within limits set in scene data. It aims by mouse drag, touch swipe and the
// aim keys, read through the rig's input; other controls (a touch stick, a built-in gunner)
// turn it with Turn or AimAt. Nothing aims while game time is stopped.
//
// A drag across the whole height of the screen turns `dragSensitivity` degrees, whatever the
// screen's resolution. An aim key held down turns at `keySpeedMin` degrees a second for its
// first `keyFineTime` seconds, so a tap nudges the aim by a degree or so, then speeds up to
// `keySpeed` over `keyRampTime` seconds while it is held. A pad's stick turns up to `padSpeed`
// degrees a second.
//
// While the rig's input holds the gun sight the view closes in over `sightTime` seconds to
// `sightMagnification` times (the rig's `GunSight` narrows the camera to match), and every way
// of aiming turns that many times slower, so a drag moves what is seen as far on the screen.

#include "platform/core/behaviour.h"

namespace engine {

class RigInput;

class RigCamera : public Behaviour {
public:
    float yaw = 0;    // degrees to the right of the parent's forward
    float pitch = 0;  // degrees above the parent's horizon
    float minYaw = -180;
    float maxYaw = 180;  // a range of 360 or more turns freely
    float minPitch = -10;
    float maxPitch = 70;
    float dragSensitivity = 100;   // degrees per screen height of mouse drag
    float swipeSensitivity = 100;  // degrees per screen height of touch swipe
    float keySpeedMin = 30;        // degrees per second when an aim key goes down
    float keySpeed = 90;           // degrees per second once the ramp is over
    float keyFineTime = 0;         // seconds an aim key turns at keySpeedMin before the ramp
    float keyRampTime = 0.5f;
    bool invertPitch = false;
    float padSpeed = 160;  // degrees per second with a stick held over to its rim
    float sightMagnification = 3;
    float sightTime = 0.12f;

    // Degrees a second an aim key turns after being held `heldFor` seconds.
    float KeySpeedAfter(float heldFor) const;

    // Adds to the aim, then keeps it within the limits.
    void Turn(float yawDegrees, float pitchDegrees);
    // Aims at a world point as far as the limits allow.
    void AimAt(Vec3 worldPoint);
    // The direction the guns point, in world space.
    Vec3 aimDirection() const { return transform().forward(); }
    // How much the view is enlarged now: 1 without the sight, `sightMagnification` through it.
    float magnification() const;

    void Describe(Fields& f) override;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

private:
    void ClampAndApply();
    RigInput* rigInput();

    Ref<RigInput> rigInput_;
    Vec2 keyHeld_{0};  // seconds each aim axis has been held in its direction
    Vec2 keyDirection_{0};
    float sightShare_ = 0;  // 0 without the sight, 1 fully through it
};

}  // namespace engine
