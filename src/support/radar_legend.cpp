/*
 * Draws over the radar in the GUI step: a north mark, a distance label for each ring that fits,
 * and brackets round the nearest enemy blip. Everything is placed from the radar's own size, scale
 * and blip mapping, so the marks follow its settings. North comes first because its direction
 * decides which side the distance labels take.
 */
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

namespace {

// The cosine of the angle within which north crowds the ring labels.
constexpr float kNorthNearLabels = 0.87f;

}  // namespace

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
    // The scale must be above zero because the ranges are divided by it below.
    if (!radar_ || !radar_->Show || !radar_->isActiveAndEnabled() || paused || radar_->Scale <= 0) {
        return;
    }
    const RadarSystem& radar = *radar_;
    const Screen& screen = world().screen();
    HudPen pen(Gui::Of(world()), HudPen::ScaleFor(screen.width, screen.height));
    const float half = radar.Size * 0.5f;
    const Vec2 centre = radar.corner() + Vec2(half, half);
    // North just inside the rim, wherever the turning map has taken it.
    const float rim = half - fontSize * pen.scale();
    // Straight up stands in when north is not drawn; its dot product with the right diagonal is
    // 0.71, below the limit, so the labels stay on the right.
    Vec2 north{0, -1};
    if (radar.Player && rim > 0) {
        const Vec2 at = radar.BlipOnScreen(radar.Player->transform().position() +
                                           Vec3(0, 0, rim * radar.Scale));
        pen.Text(northLabel, at, fontSize, labelColor);
        north = glm::normalize(at - centre);
    }
    // The ranges go just inside their rings on the upper right diagonal, clear of the compass,
    // or on the upper left one while north passes the right one.
    const bool left = glm::dot(north, Vec2(0.7071f, -0.7071f)) > kNorthNearLabels;
    // The limit of 0.87 is reached about 30 degrees from the right diagonal.
    const Vec2 diagonal{left ? -0.7071f : 0.7071f, -0.7071f};
    for (const float range : ranges) {
        // World units become pixels: at scale 10 a range of 500 lies 50 pixels out. With a radar
        // 200 pixels wide, a range of 1000 would land on the rim at 100 and is left out.
        const float r = range / radar.Scale;
        if (r >= half) {
            continue;
        }
        const Vec2 at = centre + diagonal * r + Vec2(left ? -2 : 2, 0) * pen.scale();
        pen.Text(std::to_string(static_cast<int>(range)), at, fontSize, labelColor,
                 left ? TextAnchor::MiddleRight : TextAnchor::MiddleLeft);
    }
    // Without a player there is no position to measure from, but the distance labels are already
    // drawn.
    if (!radar.Player) {
        return;
    }
    const Vec3 from = radar.Player->transform().position();

    const Texture* picture = BlipPicture(radar);
    if (!picture) {
        return;
    }
    // The nearest of the aircraft the radar shows.
    const GameObject* nearest = nullptr;
    // Its starting value is not compared, since the first aircraft shown is taken whatever its
    // distance.
    float best = 0;
    for (GameObject* aircraft : world().FindAllWithTag(enemyTag)) {
        const Vec3 at = aircraft->transform().position();
        const float d = glm::distance(at, from);
        // Aircraft whose blip the radar does not show are passed over, so the brackets do not mark
        // an empty spot.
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
    // Tags and pictures are paired by index and the shorter list ends the search. A matching tag
    // with an empty picture is skipped in favour of a later match.
    for (std::size_t i = 0; i < radar.EnemyTag.size() && i < radar.Navtexture.size(); ++i) {
        if (radar.EnemyTag[i] == enemyTag && radar.Navtexture[i]) {
            return radar.Navtexture[i].get();
        }
    }
    return nullptr;
}

}  // namespace game
