#include "game_flow/aids_look.h"

#include "support/hull_gauge.h"
#include "support/radar_legend.h"
#include "support/target_markers.h"

#include "platform/core/world.h"

namespace game {

using namespace engine;

namespace {

constexpr std::uint64_t kSearchInterval = 30;  // frames between looks for the aids

}  // namespace

void AidsLook::OnCreate() {
    listening_ = Settings::Of(world()).Listen([this](const GameOptions& o) {
        chosen_ = o.markerColours;
        largerText_ = o.largerText;
        applied_ = false;
    });
}

void AidsLook::OnFrame() {
    if (!applied_ && clock().frameCount() >= nextSearch_) {
        nextSearch_ = clock().frameCount() + kSearchInterval;
        Apply();
    }
}

void AidsLook::Apply() {
    auto* markers = world().FindObjectOfType<TargetMarkers>();
    auto* gauge = world().FindObjectOfType<HullGauge>();
    auto* legend = world().FindObjectOfType<RadarLegend>();
    if (!markers || !gauge) {
        return;
    }
    if (!own_) {
        Own own;
        own.palette = {markers->markerColor, markers->nearestColor,  markers->friendlyColor,
                       markers->leadColor,   markers->onTargetColor, gauge->soundColor,
                       gauge->wornColor};
        own.markerFont = markers->fontSize;
        own.gaugeFont = gauge->fontSize;
        own.legendFont = legend ? legend->fontSize : 0;
        own_ = own;
    }
    inForce_ = chosen_ == MarkerColours::Distinct ? MarkerPalette::Distinct() : own_->palette;
    const float text = largerText_ ? kLargerText : 1.0f;
    markers->markerColor = inForce_.plain;
    markers->nearestColor = inForce_.enemy;
    markers->friendlyColor = inForce_.friendly;
    markers->leadColor = inForce_.lead;
    markers->onTargetColor = inForce_.warning;
    markers->fontSize = own_->markerFont * text;
    gauge->soundColor = inForce_.hullSound;
    gauge->wornColor = inForce_.hullWorn;
    gauge->criticalColor = inForce_.warning;
    gauge->fontSize = own_->gaugeFont * text;
    if (legend) {
        legend->nearestColor = inForce_.enemy;
        legend->fontSize = own_->legendFont * text;
    }
    applied_ = true;
}

}  // namespace game
