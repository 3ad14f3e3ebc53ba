#include "support/radar_legend.h"

#include "support/hud_pen.h"
#include "support/radar_system.h"

#include "mission/mission_state.h"

#include "platform/core/world.h"
#include "platform/ui/widget.h"

#include <glm/geometric.hpp>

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
    GUNNER_FIELD(f, northLabel);
}

void RadarLegend::OnGui() {
    if (!radar_) {
        radar_ = Ref<RadarSystem>(world().FindObjectOfType<RadarSystem>());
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
    if (!radar.Player) {
        return;
    }
    const Vec3 from = radar.Player->transform().position();
    // North just inside the rim, wherever the turning map has taken it.
    const float rim = half - fontSize * pen.scale();
    if (rim > 0) {
        pen.Text(northLabel, radar.BlipOnScreen(from + Vec3(0, 0, rim * radar.Scale)), fontSize,
                 labelColor);
    }

    const Texture* picture = BlipPicture(radar);
    if (!picture) {
        return;
    }
    // The nearest of the aircraft the radar shows.
    const GameObject* nearest = nullptr;
    float best = 0;
    for (GameObject* aircraft : world().FindAllWithTag(enemyTag)) {
        const Vec3 at = aircraft->transform().position();
        const float d = glm::distance(at, from);
        if (aircraft->activeInHierarchy() && radar.ShowsBlip(at, *picture) &&
            (!nearest || d < best)) {
            nearest = aircraft;
            best = d;
        }
    }
    if (nearest) {
        pen.Brackets(radar.BlipOnScreen(nearest->transform().position()), nearestRing, 1.5f,
                     nearestColor);
    }
}

const Texture* RadarLegend::BlipPicture(const RadarSystem& radar) const {
    for (std::size_t i = 0; i < radar.EnemyTag.size() && i < radar.Navtexture.size(); ++i) {
        if (radar.EnemyTag[i] == enemyTag && radar.Navtexture[i]) {
            return radar.Navtexture[i].get();
        }
    }
    return nullptr;
}

}  // namespace game
