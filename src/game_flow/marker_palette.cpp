#include "game_flow/marker_palette.h"

#include "support/hull_gauge.h"
#include "support/radar_legend.h"
#include "support/target_markers.h"

#include "platform/core/world.h"

namespace game {

using namespace engine;

namespace {

constexpr std::uint64_t kSearchInterval = 30;  // frames between looks for the aids

}  // namespace

MarkerPalette MarkerPalette::Distinct() {
    MarkerPalette p;
    p.plain = {0.85f, 0.88f, 0.95f, 0.8f};
    p.enemy = {1.0f, 0.72f, 0.1f, 1};
    p.friendly = {0.2f, 0.55f, 1.0f, 0.95f};
    p.lead = {1, 1, 1, 0.95f};
    p.warning = {0.9f, 0.15f, 0.45f, 1};
    p.hullSound = {0.2f, 0.55f, 1.0f, 1};
    p.hullWorn = p.enemy;
    return p;
}

const MarkerPalette& MarkerColouring::palette() const {
    return inForce_;
}

void MarkerColouring::OnCreate() {
    listening_ = Settings::Of(world()).Listen([this](const GameOptions& o) {
        chosen_ = o.markerColours;
        applied_ = false;
    });
}

void MarkerColouring::OnFrame() {
    if (!applied_ && clock().frameCount() >= nextSearch_) {
        nextSearch_ = clock().frameCount() + kSearchInterval;
        Apply();
    }
}

void MarkerColouring::Apply() {
    auto* markers = world().FindObjectOfType<TargetMarkers>();
    auto* gauge = world().FindObjectOfType<HullGauge>();
    auto* legend = world().FindObjectOfType<RadarLegend>();
    if (!markers || !gauge) {
        return;
    }
    if (!standard_) {
        standard_ =
            MarkerPalette{markers->markerColor, markers->nearestColor,  markers->friendlyColor,
                          markers->leadColor,   markers->onTargetColor, gauge->soundColor,
                          gauge->wornColor};
    }
    inForce_ = chosen_ == MarkerColours::Distinct ? MarkerPalette::Distinct() : *standard_;
    markers->markerColor = inForce_.plain;
    markers->nearestColor = inForce_.enemy;
    markers->friendlyColor = inForce_.friendly;
    markers->leadColor = inForce_.lead;
    markers->onTargetColor = inForce_.warning;
    gauge->soundColor = inForce_.hullSound;
    gauge->wornColor = inForce_.hullWorn;
    gauge->criticalColor = inForce_.warning;
    if (legend) {
        legend->nearestColor = inForce_.enemy;
    }
    applied_ = true;
}

}  // namespace game
