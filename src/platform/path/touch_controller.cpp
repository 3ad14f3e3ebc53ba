/*
 * Turns the rig camera from touches held in a reserved screen zone. Each frame it finds the rig,
 * renews the zone, and sums how far the touches it owns have moved from their starting points.
 * That sum, capped at full deflection, becomes a turn scaled by frame time.
 */
#include "platform/path/touch_controller.h"

#include "platform/core/world.h"
#include "platform/fps/rig_camera.h"
#include "platform/fps/rig_input.h"

namespace engine {

Vec4 TouchController::ZoneInPixels() const {
    const Screen& s = world().screen();
    const float w = static_cast<float>(s.width);
    const float h = static_cast<float>(s.height);
    return {zone.x * w, zone.y * h, zone.z * w, zone.w * h};
}

RigInput* TouchController::Bind() {
    if (!rigCamera) {
        // The rig may come later (or have gone): look again now and then, not every frame.
        rigInput_.reset();
        if (world().clock().tickCount() < nextSearchTick_) {
            return nullptr;
        }
        nextSearchTick_ = world().clock().tickCount() + kSearchInterval;
        rigCamera = world().FindObjectOfType<RigCamera>();
        if (!rigCamera) {
            return nullptr;
        }
    }
    if (!rigInput_) {
        rigInput_ = rigCamera->object().GetComponentInParent<RigInput>(true);
    }
    return rigInput_.get();
}

void TouchController::OnEnable() {
    // Reserved before any touch is judged, so no touch of the zone starts out as a swipe.
    if (RigInput* in = Bind()) {
        in->ReserveTouchZone(*this, ZoneInPixels());
    }
}

void TouchController::OnDisable() {
    // Uses the rig already found instead of Bind, so disabling never starts a search.
    if (rigInput_) {
        rigInput_->ReleaseTouchZone(*this);
    }
    starts_.clear();
}

void TouchController::OnFrame() {
    RigInput* in = Bind();
    if (!in) {
        return;
    }
    in->ReserveTouchZone(*this, ZoneInPixels());
    Vec2 deflection(0);
    const auto& touches = input().touches();
    // Ended touches go first, so a later touch reusing an id gets a fresh start.
    std::erase_if(starts_, [&](const auto& entry) {
        return std::none_of(touches.begin(), touches.end(),
                            [&](const Touch& t) { return t.id == entry.first; });
    });
    for (const Touch& t : touches) {
        if (!in->TouchBelongsTo(t.id, *this)) {
            continue;
        }
        // Keeps the first position seen for an id. This runs before the gameplay checks below, so
        // a touch held through a pause keeps its original start.
        const Vec2 start = starts_.try_emplace(t.id, t.position).first->second;
        deflection += t.position - start;
    }
    if (!in->AllowGameplayInput || !rigCamera->isActiveAndEnabled() ||
        world().clock().timeScale() == 0 || stickRadius <= 0) {
        return;
    }
    const float reach = glm::length(deflection);
    // Also keeps the division below away from zero.
    if (reach < 1e-3f) {
        return;
    }
    // Direction times strength: with stickRadius 60, a 30 pixel pull gives 0.5, and 90 pixels is
    // capped at 1.
    const Vec2 stick = deflection / reach * std::min(reach / stickRadius, 1.0f);
    const float step = turnSpeed * deltaTime();
    rigCamera->Turn(stick.x * step, stick.y * step);
}

void TouchController::Describe(Fields& f) {
    Behaviour::Describe(f);
    GUNNER_FIELD(f, zone);
    GUNNER_FIELD(f, stickRadius);
    GUNNER_FIELD(f, turnSpeed);
    GUNNER_FIELD(f, rigCamera);
}

}  // namespace engine
