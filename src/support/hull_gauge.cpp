/*
 * Finds the player's event hub and the bar's slider once each, retrying every frame until they
 * turn up. From then on the frame step tints the slider's fill by the current health, and the GUI
 * step, which reads the same two references, writes the number. While either reference is missing,
 * nothing is tinted or written.
 */
#include "support/hull_gauge.h"

#include "support/hud_pen.h"

#include "platform/core/world.h"
#include "platform/fps/player_event_hub.h"
#include "platform/gui/gui.h"
#include "platform/ui/slider.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace game {

using namespace engine;

void HullGauge::Describe(Fields& f) {
    Behaviour::Describe(f);
    GUNNER_FIELD(f, healthBar);
    GUNNER_FIELD(f, soundColor);
    GUNNER_FIELD(f, wornColor);
    GUNNER_FIELD(f, criticalColor);
    GUNNER_FIELD(f, soundFrom);
    GUNNER_FIELD(f, criticalBelow);
    GUNNER_FIELD(f, fontSize);
}

// The sound limit is tested first and both limits belong to the better state: with the defaults 60
// is sound, 30 is worn and 29.9 is critical.
Color HullGauge::ColorFor(float value) const {
    if (value >= soundFrom) {
        return soundColor;
    }
    return value < criticalBelow ? criticalColor : wornColor;
}

float HullGauge::health() const {
    return hub_ ? hub_->Health.Get() : 0;
}

void HullGauge::OnFrame() {
    if (!hub_) {
        if (GameObject* player = world().FindWithTag("Player")) {
            hub_ = player->GetComponent<PlayerEventHub>();
        }
    }
    if (!bar_ && healthBar) {
        bar_ = healthBar->GetComponent<Slider>();
    }
    if (bar_ && hub_) {
        Color color = ColorFor(health());
        if (health() < criticalBelow) {
            // The factor swings between 0.4 and 1, so the bar dims but never vanishes. It acts on
            // a fresh copy each frame, so the fading does not build up.
            color.a *= 0.7f + 0.3f * std::sin(clock().realtime() * 8);
        }
        bar_->fillColor = color;
    }
}

void HullGauge::OnGui() {
    if (!bar_ || !hub_) {
        return;
    }
    const Rect bar = bar_->ScreenRect();
    // Held within what an int can take, whatever a file made the hull's health.
    const float shown = std::fmin(std::fmax(std::round(health()), 0.0f), 1e9f);
    HudPen pen(Gui::Of(world()), bar_->uiScale());
    // Anchored by its right end at the bar's right edge and raised above its top: 11.25 pixels for
    // size 15 at scale 1.
    pen.Text(std::to_string(static_cast<int>(shown)) + "%",
             {bar.xMax(), bar.y - fontSize * 0.75f * pen.scale()}, fontSize, ColorFor(health()),
             TextAnchor::MiddleRight);
}

}  // namespace game
