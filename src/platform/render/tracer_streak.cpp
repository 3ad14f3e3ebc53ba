/*
 * Sizes the MeshRenderer on the same object from the distance flown since OnStart and the distance
 * to the main camera. OnStart also stretches once, so the streak is right before the first
 * OnFrame.
 */
#include "platform/render/tracer_streak.h"

#include "platform/core/world.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"

#include <algorithm>

namespace engine {

void TracerStreak::OnStart() {
    origin_ = transform().position();
    renderer_ = GetComponent<MeshRenderer>();
    camera_ = Camera::Main(world());
    Stretch();
}

void TracerStreak::OnFrame() {
    Stretch();
}

void TracerStreak::Stretch() {
    MeshRenderer* renderer = renderer_.get();
    if (!renderer) {
        return;
    }
    const Vec3 at = transform().position();
    const float flown = glm::length(at - origin_);
    if (flown < showAfter) {
        renderer->SetEnabled(false);
        return;
    }
    // Without a camera the distance counts as 0, leaving the plain length and width.
    const float seen = camera_ ? glm::length(at - camera_->transform().position()) : 0;
    // With the defaults, 200 units from the camera the streak may reach 7 units and is 0.6 thick,
    // but after 18 units flown it is only 3 long.
    const float streak = std::min(flown - showAfter, std::max(length, seen * lengthPerUnit));
    const float thick = std::max(width, seen * widthPerUnit);
    renderer->size = {thick, std::max(streak, thick), thick};
    renderer->center = {0, -renderer->size.y * 0.5f, 0};
    renderer->SetEnabled(true);
}

void TracerStreak::Describe(Fields& f) {
    Behaviour::Describe(f);
    GUNNER_FIELD(f, showAfter);
    GUNNER_FIELD(f, length);
    GUNNER_FIELD(f, width);
    GUNNER_FIELD(f, widthPerUnit);
    GUNNER_FIELD(f, lengthPerUnit);
}

}  // namespace engine
