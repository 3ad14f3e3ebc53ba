/*
 * Holds the aim as yaw and pitch in degrees and writes it to the object as a local rotation. Each
 * frame OnFrame moves the sight in or out, adds up drag, key and pad motion, divides the sum by
 * the magnification and passes it to Turn. Turn and AimAt both end in ClampAndApply, where the
 * limits are enforced and the transform is written.
 */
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
        // Yaw and pitch are relative to the parent, so the direction is taken into its space
        // first.
        d = parent->InverseTransformDirection(d);
    }
    // A point at the rig's own position gives no direction, so the aim is left as it was.
    if (glm::length(d) < 1e-6f) {
        return;
    }
    // Yaw comes from the horizontal part, pitch from height against horizontal length: d = (3, 4,
    // 0) gives yaw 90 and pitch about 53.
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

// With the default fields this gives 30 at once, 60 after 0.25 seconds and 90 from 0.5 seconds on.
// The minimum stops a keySpeedMin above keySpeed from making the key slow down as it is held.
float RigCamera::KeySpeedAfter(float heldFor) const {
    const float slowest = std::min(keySpeedMin, keySpeed);
    const float ramped = heldFor - std::max(keyFineTime, 0.0f);
    if (ramped < 0) {
        return slowest;
    }
    if (keyRampTime <= 0 || ramped >= keyRampTime) {
        return keySpeed;
    }
    return Lerp(slowest, keySpeed, ramped / keyRampTime);
}

float RigCamera::magnification() const {
    return Lerp(1.0f, std::max(sightMagnification, 1.0f), sightShare_);
}

void RigCamera::OnFrame() {
    RigInput* in = rigInput();
    if (!in || world().clock().timeScale() == 0) {
        return;
    }
    // Uses unscaled time, so the sight closes in equally fast in slow motion. A frame of 0.03
    // seconds with sightTime 0.12 moves the share by a quarter; a sightTime of 0 jumps at once.
    const float sightStep = sightTime > 0 ? world().clock().unscaledDeltaTime() / sightTime : 1;
    sightShare_ = Clamp01(sightShare_ + (in->SightHeld() ? sightStep : -sightStep));
    const float flip = invertPitch ? -1.0f : 1.0f;
    const float perPixel = 1.0f / static_cast<float>(std::max(world().screen().height, 1));
    const Vec2 keys = in->AimKeys();
    Vec2 keyTurn(0);
    for (int axis = 0; axis < 2; ++axis) {
        // Letting go or reversing direction restarts the ramp, separately for each axis.
        if (keys[axis] == 0 || keys[axis] != keyDirection_[axis]) {
            keyHeld_[axis] = 0;
        }
        keyDirection_[axis] = keys[axis];
        // The speed over this frame: the mean of its start and its end.
        const float start = KeySpeedAfter(keyHeld_[axis]);
        keyHeld_[axis] += keys[axis] != 0 ? deltaTime() : 0;
        // Averaging keeps the turn nearly independent of frame rate. With the defaults, a first
        // frame of 0.1 seconds runs from 30 to 42 degrees a second and turns 3.6 degrees.
        keyTurn[axis] = keys[axis] * 0.5f * (start + KeySpeedAfter(keyHeld_[axis])) * deltaTime();
    }
    // Drags are distances already covered this frame, so they are not multiplied by frame time;
    // the pad gives a rate, so it is. At sensitivity 100, 108 pixels on a 1080-pixel screen turn
    // 10 degrees, or a third of that at magnification 3.
    const Vec2 drag =
        ((in->MouseDrag() * dragSensitivity + in->SwipeDrag() * swipeSensitivity) * perPixel +
         keyTurn + in->PadAim() * padSpeed * deltaTime()) /
        magnification();
    if (drag.x != 0 || drag.y != 0) {
        Turn(drag.x, drag.y * flip);
    }
}

void RigCamera::ClampAndApply() {
    // A full circle has no end to stop at, so yaw is wrapped instead of clamped.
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
    // Looked up again while the reference is empty, so it does not depend on OnStart having found
    // one.
    if (!rigInput_) {
        rigInput_ = object().GetComponentInParent<RigInput>(true);
    }
    return rigInput_.get();
}

void RigCamera::Describe(Fields& f) {
    Behaviour::Describe(f);
    GUNNER_FIELD(f, yaw);
    GUNNER_FIELD(f, pitch);
    GUNNER_FIELD(f, minYaw);
    GUNNER_FIELD(f, maxYaw);
    GUNNER_FIELD(f, minPitch);
    GUNNER_FIELD(f, maxPitch);
    GUNNER_FIELD(f, dragSensitivity);
    GUNNER_FIELD(f, swipeSensitivity);
    GUNNER_FIELD(f, keySpeedMin);
    GUNNER_FIELD(f, keySpeed);
    GUNNER_FIELD(f, keyFineTime);
    GUNNER_FIELD(f, keyRampTime);
    GUNNER_FIELD(f, invertPitch);
    GUNNER_FIELD(f, padSpeed);
    GUNNER_FIELD(f, sightMagnification);
    GUNNER_FIELD(f, sightTime);
}

}  // namespace engine
