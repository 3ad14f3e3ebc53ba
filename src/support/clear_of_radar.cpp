/*
 * Works out the lift afresh on each frame from the offsets saved at start-up, so the widgets drop
 * back by themselves once the radar is disabled or no longer in the way. The first saved entry is
 * the one measured; the others follow its movement.
 */
#include "support/clear_of_radar.h"

#include "support/radar_system.h"

#include "platform/core/world.h"
#include "platform/ui/widget.h"

namespace game {

using namespace engine;

void ClearOfRadar::Describe(Fields& f) {
    Behaviour::Describe(f);
    GUNNER_FIELD(f, followers);
    GUNNER_FIELD(f, margin);
}

void ClearOfRadar::OnStart() {
    if (Widget* own = GetComponent<Widget>()) {
        held_.push_back({Ref<Widget>(own), own->offset});
    }
    for (const Ref<Widget>& w : followers) {
        if (w) {
            held_.push_back({w, w->offset});
        }
    }
    radar_ = Ref<RadarSystem>(world().FindObjectOfType<RadarSystem>());
}

void ClearOfRadar::OnFrame() {
    if (held_.empty() || !held_.front().widget) {
        return;
    }
    // The layout offsets go back before anything is measured; otherwise a lifted widget would look
    // clear and drop again on the next frame.
    for (Held& h : held_) {
        if (h.widget) {
            h.widget->offset = h.offset;
        }
    }
    const RadarSystem* radar = radar_.get();
    if (!radar || !radar->isActiveAndEnabled()) {
        return;
    }
    const Widget& own = *held_.front().widget;
    const Rect mine = own.ScreenRect();
    const Vec2 corner = radar->corner();
    const Rect dish{corner.x, corner.y, radar->Size, radar->Size};
    const bool overlap = mine.x < dish.xMax() && dish.x < mine.xMax() && mine.y < dish.yMax() &&
                         dish.y < mine.yMax();
    if (!overlap) {
        return;
    }
    // Offsets are in layout pixels, y downward.
    const float rise = (mine.yMax() - dish.y + margin) / std::max(own.uiScale(), 1e-3f);
    // One rise for the whole group keeps its spacing. With the widget's foot at 700, the dish's
    // top at 640, margin 6 and scale 2, it is (60 + 6) / 2 = 33.
    for (Held& h : held_) {
        if (h.widget) {
            h.widget->offset.y = h.offset.y - rise;
        }
    }
}

}  // namespace game
