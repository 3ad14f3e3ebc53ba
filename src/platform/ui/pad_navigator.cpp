/*
 * Moves a focus among the shown buttons by gamepad and clicks the focused one. In a frame the
 * candidates are gathered first, then the focus is chosen anew if it has gone or a button has
 * appeared, then a step may move it, and last A clicks it. The GUI pass frames that same focus.
 * While another device was used last, nothing is drawn or moved and the remembered buttons are
 * dropped, so on the pad's return the shown buttons count as new.
 */
#include "platform/ui/pad_navigator.h"

#include "platform/core/world.h"
#include "platform/gui/gui.h"
#include "platform/ui/button.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

namespace {
constexpr float kStickPushed = 0.6f;

// Where a widget stands in its tree: the place among its siblings of each of its ancestors.
std::vector<int> SceneOrder(const Component& c) {
    std::vector<int> order;
    for (const Transform* t = &c.transform(); t; t = t->parent()) {
        // Inserting at the front makes the list read from the root down, so comparing two lists
        // compares places in the tree: {0, 2} comes before {0, 2, 1}, and that before {1}.
        order.insert(order.begin(), t->siblingIndex());
    }
    return order;
}
}  // namespace

void PadNavigator::Describe(Fields& f) {
    Behaviour::Describe(f);
    GUNNER_FIELD(f, focusColor);
    GUNNER_FIELD(f, frameWidth);
}

int PadNavigator::NextInDirection(const Rect& from, const std::vector<Rect>& candidates, Vec2 way) {
    const Vec2 centre = from.center();
    int best = -1;
    float bestScore = std::numeric_limits<float>::max();
    for (int i = 0; i < static_cast<int>(candidates.size()); ++i) {
        const Vec2 d = candidates[static_cast<std::size_t>(i)].center() - centre;
        const float along = d.x * way.x + d.y * way.y;
        // The cross product gives the distance sideways of the direction, since `way` has length
        // 1.
        const float across = std::abs(d.x * way.y - d.y * way.x);
        // Whatever lies behind, level with the start or within one pixel ahead is no target.
        if (along <= 1) {
            continue;
        }
        // Going right, a button 100 along and 0 across scores 100, one 60 along and 30 across
        // scores 120, so the straight one wins. On equal scores the earlier candidate stays.
        const float score = along + 2 * across;
        if (score < bestScore) {
            bestScore = score;
            best = i;
        }
    }
    return best;
}

std::vector<Button*> PadNavigator::Candidates() const {
    std::vector<Button*> shown;
    for (Button* b : world().FindObjectsOfType<Button>()) {
        if (b->isActiveAndEnabled() && b->state() != ButtonState::Disabled) {
            shown.push_back(b);
        }
    }
    return shown;
}

// Call it at most once a frame: it stores the stick's position, so a second call would find no
// change and lose the step.
Vec2 PadNavigator::Step() {
    const Input& in = input();
    if (in.GetPadButtonDown(PadButton::DPadUp)) {
        return {0, -1};
    }
    if (in.GetPadButtonDown(PadButton::DPadDown)) {
        return {0, 1};
    }
    if (in.GetPadButtonDown(PadButton::DPadLeft)) {
        return {-1, 0};
    }
    if (in.GetPadButtonDown(PadButton::DPadRight)) {
        return {1, 0};
    }
    // A stick pushed over steps once, like a press; it steps again once it has come back.
    const Vec2 stick{in.GetPadAxis(PadAxis::LeftX), -in.GetPadAxis(PadAxis::LeftY)};
    // Snaps the stick to its stronger axis, sideways on a tie: (0.7, 0.65) gives right, while
    // (0.5, 0.5) gives nothing because neither reaches the threshold.
    const auto pushed = [](Vec2 s) {
        if (std::abs(s.x) >= kStickPushed && std::abs(s.x) >= std::abs(s.y)) {
            return Vec2(s.x > 0 ? 1 : -1, 0);
        }
        if (std::abs(s.y) >= kStickPushed) {
            return Vec2(0, s.y > 0 ? 1 : -1);
        }
        return Vec2(0);
    };
    const Vec2 now = pushed(stick);
    const Vec2 before = pushed(stickWas_);
    stickWas_ = stick;
    // Only a change of direction counts. A stick held right steps once; rolling it from right to
    // up steps up without a rest in the middle.
    return now != before ? now : Vec2(0);
}

void PadNavigator::OnFrame() {
    const Input& in = input();
    active_ = in.lastDevice() == InputDevice::Pad;
    if (!active_) {
        // Starting from rest lets a stick already pushed over count as a fresh push when the pad
        // takes over.
        stickWas_ = Vec2(0);
        shownBefore_.clear();
        return;
    }
    const std::vector<Button*> shown = Candidates();
    if (shown.empty()) {
        focus_ = {};
        return;
    }
    Button* focus = focus_.get();
    // A panel that comes up takes the focus; so does any change when the focus has gone.
    const bool newcomer = std::any_of(shown.begin(), shown.end(), [&](Button* b) {
        return std::find(shownBefore_.begin(), shownBefore_.end(), b) == shownBefore_.end();
    });
    shownBefore_ = shown;
    if (!focus || newcomer || std::find(shown.begin(), shown.end(), focus) == shown.end()) {
        // The uppermost layer, then its first button in scene order (a panel's main choice).
        focus = *std::min_element(shown.begin(), shown.end(), [](Button* a, Button* b) {
            if (a->depth != b->depth) {
                return a->depth > b->depth;
            }
            return SceneOrder(*a) < SceneOrder(*b);
        });
        focus_ = Ref<Button>(focus);
    }
    if (const Vec2 way = Step(); way != Vec2(0)) {
        std::vector<Rect> rects;
        std::vector<Button*> others;
        for (Button* b : shown) {
            // Buttons on a lower layer than the focus are left out, so the focus cannot wander
            // from a panel to what lies under it. `others` grows in step with `rects`, so the
            // index found in one fits the other.
            if (b != focus && b->depth >= focus->depth) {
                rects.push_back(b->ScreenRect());
                others.push_back(b);
            }
        }
        if (int next = NextInDirection(focus->ScreenRect(), rects, way); next >= 0) {
            focus_ = Ref<Button>(others[static_cast<std::size_t>(next)]);
        }
    }
    // Reads focus_ again instead of the local pointer: with a direction and A in the same frame,
    // the click goes to the button just moved to.
    if (in.GetPadButtonDown(PadButton::A) && focus_) {
        focus_->Click();
    }
}

void PadNavigator::OnGui() {
    Button* focus = focus_.get();
    // The focus is tested again because it may have been hidden since OnFrame chose it, for
    // example by its own click.
    if (!active_ || !focus || !focus->isActiveAndEnabled()) {
        return;
    }
    const Rect r = focus->ScreenRect();
    const float w = std::max(1.0f, frameWidth * focus->uiScale());
    Gui& gui = Gui::Of(world());
    // The frame lies outside the button. The top and bottom bars take the corners and the side
    // bars only the height between, so no corner is painted twice, which would show with a
    // translucent colour.
    gui.DrawRect({r.x - w, r.y - w, r.width + 2 * w, w}, focusColor);
    gui.DrawRect({r.x - w, r.yMax(), r.width + 2 * w, w}, focusColor);
    gui.DrawRect({r.x - w, r.y, w, r.height}, focusColor);
    gui.DrawRect({r.xMax(), r.y, w, r.height}, focusColor);
}

}  // namespace engine
