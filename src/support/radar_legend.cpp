#include "support/radar_legend.h"

#include "support/hud_pen.h"
#include "support/radar_system.h"

#include "mission/mission_state.h"

#include "platform/core/world.h"
#include "platform/ui/widget.h"

#include <glm/geometric.hpp>

#include <cmath>
#include <string>

namespace game {

using namespace engine;

void RadarLegend::Describe(Fields& f) {
    Behaviour::Describe(f);
    GUNNER_FIELD(f, ranges);
    GUNNER_FIELD(f, enemyTag);
    GUNNER_FIELD(f, labelColor);
    GUNNER_FIELD(f, nearestColor);
    GUNNER_FIELD(f, fontSize);
    GUNNER_FIELD(f, nearestRing);
}

void RadarLegend::OnGui() {
    if (!radar_) {
        GameObject* player = world().FindWithTag("Player");
        radar_ = player ? player->GetComponent<RadarSystem>() : nullptr;
    }
    const bool paused = MissionState::InLevel() && MissionState::InLevel()->Paused();
    if (!radar_ || !radar_->Show || !radar_->isActiveAndEnabled() || paused || radar_->Scale <= 0) {
        return;
    }
    const RadarSystem& radar = *radar_;
    const Screen& screen = world().screen();
    HudPen pen(Gui::Of(world()), Widget::UiScale(screen.width, screen.height));
    const float half = radar.Size * 0.5f;
    const Vec2 centre = radar.corner() + Vec2(half, half);
    for (const float range : ranges) {
        const float r = range / radar.Scale;
        if (r >= half) {
            continue;
        }
        // Just inside the ring, on the upper right diagonal, clear of the compass.
        const Vec2 at = centre + Vec2(0.7071f, -0.7071f) * r;
        pen.Text(std::to_string(static_cast<int>(range)), at + Vec2(2, 0) * pen.scale(), fontSize,
                 labelColor, TextAnchor::MiddleLeft);
    }

    const GameObject* nearest = nullptr;
    float best = 0;
    const Vec3 from = radar.Player ? radar.Player->transform().position() : Vec3(0);
    for (GameObject* aircraft : world().FindAllWithTag(enemyTag)) {
        const float d = glm::distance(aircraft->transform().position(), from);
        if (aircraft->activeInHierarchy() && (!nearest || d < best)) {
            nearest = aircraft;
            best = d;
        }
    }
    if (!nearest) {
        return;
    }
    Vec2 blip = radar.ConvertToNavPosition(nearest->transform().position());
    if (radar.MapRotation) {
        const float a = glm::radians(-radar.transform().eulerAngles().y);
        const Vec2 d = blip - centre;
        blip = centre +
               Vec2(d.x * std::cos(a) - d.y * std::sin(a), d.x * std::sin(a) + d.y * std::cos(a));
    }
    if (glm::distance(blip, centre) >= half) {
        return;
    }
    pen.Brackets(blip, nearestRing, 1.5f, nearestColor);
}

}  // namespace game
