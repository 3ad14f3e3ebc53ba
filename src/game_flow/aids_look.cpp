/*
 * Carries the player's marker colours and text size over to the target marks, hull gauge, radar
 * legend and radar. The listener set up in OnCreate records the choice and clears applied_, and
 * OnFrame then calls Apply until it gets through. The first Apply that finds the marks and the
 * gauge stores the scene's own values in own_; later ones work from that store, so choices can
 * change back and forth without piling up.
 */
#include "game_flow/aids_look.h"

#include "support/hull_gauge.h"
#include "support/radar_legend.h"
#include "support/radar_system.h"
#include "support/target_markers.h"

#include "platform/core/resources.h"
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
    // After a search at frame 100 the next comes at frame 130 at the earliest, and a settings
    // change in between waits for it too.
    if (!applied_ && clock().frameCount() >= nextSearch_) {
        nextSearch_ = clock().frameCount() + kSearchInterval;
        Apply();
    }
}

void AidsLook::Apply() {
    auto* markers = world().FindObjectOfType<TargetMarkers>();
    auto* gauge = world().FindObjectOfType<HullGauge>();
    auto* legend = world().FindObjectOfType<RadarLegend>();
    auto* radar = world().FindObjectOfType<RadarSystem>();
    // The legend and radar may be absent, but the marks and gauge are required. Returning here
    // leaves applied_ false, so the search goes on.
    if (!markers || !gauge) {
        return;
    }
    // Captured once, before the first write below. Taking the values again would treat enlarged
    // text as the scene's own: 12 would grow to about 16, then about 21.
    if (!own_) {
        Own own;
        own.palette = {markers->markerColor, markers->nearestColor,  markers->friendlyColor,
                       markers->leadColor,   markers->onTargetColor, gauge->soundColor,
                       gauge->wornColor};
        own.markerFont = markers->fontSize;
        own.gaugeFont = gauge->fontSize;
        own.legendFont = legend ? legend->fontSize : 0;
        if (radar) {
            own.blips = radar->Navtexture;
            own.blipTints = radar->NavTint;
            own.compass = radar->NavCompass;
            own.compassTint = radar->CompassTint;
        }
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
    // The gauge's own critical colour is not stored: it takes the warning colour of the marks
    // under either choice.
    gauge->criticalColor = inForce_.warning;
    gauge->fontSize = own_->gaugeFont * text;
    if (legend) {
        legend->nearestColor = inForce_.enemy;
        legend->fontSize = own_->legendFont * text;
    }
    if (radar) {
        ApplyToRadar(*radar, *markers);
    }
    applied_ = true;
}

void AidsLook::ApplyToRadar(RadarSystem& radar, const TargetMarkers& markers) {
    // The scene's own look goes back first, so leaving Distinct undoes it, and a white picture
    // that isn't found leaves that part as the scene had it.
    radar.Navtexture = own_->blips;
    radar.NavTint = own_->blipTints;
    radar.NavCompass = own_->compass;
    radar.CompassTint = own_->compassTint;
    if (chosen_ != MarkerColours::Distinct) {
        return;
    }
    Resources& pictures = world().resources();
    if (auto white = pictures.Find<Texture>("radar_blip_white")) {
        // Every tag starts in the enemy colour and the loop recolours the friendly one: with three
        // tags, the second friendly, the tints become enemy, friendly, enemy.
        radar.NavTint.assign(radar.EnemyTag.size(), inForce_.enemy);
        for (std::size_t i = 0; i < radar.EnemyTag.size(); ++i) {
            if (radar.EnemyTag[i] == markers.friendlyTag) {
                radar.NavTint[i] = inForce_.friendly;
            }
            // The picture list may be shorter than the tag list, so the index is checked before
            // the write.
            if (i < radar.Navtexture.size()) {
                radar.Navtexture[i] = white;
            }
        }
    }
    if (auto white = pictures.Find<Texture>("radar_compass_white")) {
        radar.NavCompass = white;
        radar.CompassTint = inForce_.plain;
    }
}

}  // namespace game
