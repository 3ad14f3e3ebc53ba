/*
 * Each frame sets the camera's field of view from the rig's magnification, and in the GUI step
 * draws the sight picture and side bars once that magnification reaches showFrom. OnStart must run
 * first, as it stores the unmagnified field of view that the later frames start from.
 */
#include "platform/path/gun_sight.h"

#include "platform/core/world.h"
#include "platform/fps/rig_camera.h"
#include "platform/gui/gui.h"
#include "platform/render/camera.h"

#include <cmath>

namespace engine {

void GunSight::OnStart() {
    camera_ = GetComponent<Camera>();
    rig_ = object().GetComponentInParent<RigCamera>(true);
    if (camera_) {
        baseFieldOfView_ = camera_->fieldOfView;
    }
}

float GunSight::Magnification() {
    return rig_ ? rig_->magnification() : 1.0f;
}

void GunSight::OnFrame() {
    if (Camera* camera = camera_.get()) {
        // Image size goes with the tangent of the half angle, so that is what gets divided: 60
        // degrees at magnification 2 gives about 32.2, not 30. Starting from the stored field
        // keeps the zoom from compounding each frame.
        const float halfTan = std::tan(glm::radians(baseFieldOfView_) * 0.5f) / Magnification();
        camera->fieldOfView = glm::degrees(2 * std::atan(halfTan));
    }
}

void GunSight::OnGui() {
    const float m = Magnification();
    if (m < showFrom) {
        return;
    }
    const Screen& s = world().screen();
    const float w = static_cast<float>(s.width);
    const float h = static_cast<float>(s.height);
    // Fades in over the last part of the change, so the ring does not pop.
    const float top = rig_ ? std::max(rig_->sightMagnification, showFrom + 0.01f) : m;
    // With showFrom 1.5 and a full magnification of 4, m = 2 gives 0.5 / 2.5 = 0.2. With a rig,
    // the 0.01 margin above keeps the divisor positive.
    const float fade = Clamp01((m - showFrom) / (top - showFrom));
    Gui& gui = Gui::Of(world());
    const float side = std::min(w, h);
    // On a 1920 by 1080 screen the square is 1080 wide and starts at x 420, leaving two bars of
    // 420; a portrait screen gets its bars above and below.
    const Rect ring{(w - side) * 0.5f, (h - side) * 0.5f, side, side};
    Color dark = sideColor;
    dark.a *= fade;
    if (ring.x > 0) {
        gui.DrawRect({0, 0, ring.x, h}, dark);
        gui.DrawRect({ring.x + side, 0, w - ring.x - side, h}, dark);
    }
    if (ring.y > 0) {
        gui.DrawRect({ring.x, 0, side, ring.y}, dark);
        gui.DrawRect({ring.x, ring.y + side, side, h - ring.y - side}, dark);
    }
    if (const Texture* t = picture.get()) {
        gui.SetColor({1, 1, 1, fade});
        gui.DrawTexture(ring, *t);
    }
}

void GunSight::Describe(Fields& f) {
    Behaviour::Describe(f);
    GUNNER_FIELD(f, picture);
    GUNNER_FIELD(f, sideColor);
    GUNNER_FIELD(f, showFrom);
}

}  // namespace engine
