/*
 * Turns mouse and touch input into button states, fades the tint between them and sends clicks to
 * target objects by method name. OnFrame advances the fade, then follows touches, and the mouse
 * only while there are no touches. Both paths change state through Show and call Click on a
 * release inside. Draw applies the current tint to the picture, or to a plain fill, and to the
 * caption.
 */
#include "platform/ui/button.h"

#include "platform/base/log.h"
#include "platform/core/game_object.h"
#include "platform/core/resources.h"
#include "platform/ui/widget_picture.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Button::Describe(Fields& fields) {
    Widget::Describe(fields);
    GUNNER_FIELD(fields, text);
    GUNNER_FIELD(fields, fontSize);
    GUNNER_FIELD(fields, textColor);
    GUNNER_FIELD(fields, font);
    GUNNER_FIELD(fields, texture);
    GUNNER_FIELD(fields, atlas);
    GUNNER_FIELD(fields, spriteName);
    GUNNER_FIELD(fields, normalColor);
    GUNNER_FIELD(fields, hoverColor);
    GUNNER_FIELD(fields, pressedColor);
    GUNNER_FIELD(fields, disabledColor);
    GUNNER_FIELD(fields, duration);
    GUNNER_FIELD(fields, onClickTargets);
    GUNNER_FIELD(fields, onClickMethods);
}

Color Button::ColorOf(ButtonState state) const {
    switch (state) {
        case ButtonState::Normal:
            return normalColor;
        case ButtonState::Hover:
            return hoverColor;
        case ButtonState::Pressed:
            return pressedColor;
        case ButtonState::Disabled:
            return disabledColor;
    }
    return normalColor;
}

Color Button::tint() const {
    // Also keeps a zero fade length out of the division below.
    if (fadeLength_ <= 0 || fadeTime_ >= fadeLength_) {
        return ColorOf(state_);
    }
    // With a duration of 0.2, the colour is a quarter of the way over after 0.05 seconds.
    return Lerp(fadeFrom_, ColorOf(state_), fadeTime_ / fadeLength_);
}

void Button::SetState(ButtonState state, bool instant) {
    if (state == state_) {
        // Asked again for the state it is fading to: the fade goes on, or ends now if instant.
        if (instant) {
            // A zero length makes tint() return the state's full colour at once.
            fadeLength_ = 0;
        }
        return;
    }
    // Taken before the state and times change, since tint() reads them. A fade cut short thus goes
    // on from the colour on screen without a jump.
    fadeFrom_ = tint();
    state_ = state;
    fadeTime_ = 0;
    fadeLength_ = instant ? 0 : std::max(duration, 0.0f);
}

void Button::Show(ButtonState state) {
    // Input cannot lead out of Disabled; that takes a direct SetState.
    if (state_ != ButtonState::Disabled) {
        SetState(state, false);
    }
}

void Button::AddHandler(GameObject& target, std::string method) {
    // The two lists are matched by index in Click, so they must grow together.
    onClickTargets.emplace_back(&target);
    onClickMethods.push_back(std::move(method));
}

void Button::Click() {
    if (!isActiveAndEnabled()) {
        return;
    }
    // Handlers may close this button's panel or load a scene: take the list first.
    const auto targets = onClickTargets;
    const auto methods = onClickMethods;
    // Stops at the shorter list, so an entry without a partner is ignored.
    for (std::size_t i = 0; i < targets.size() && i < methods.size(); ++i) {
        GameObject* target = targets[i].get();
        // A missing target or an empty method name is skipped without a warning.
        if (!target || methods[i].empty()) {
            continue;
        }
        if (!target->SendMessage(methods[i])) {
            Log::Warning("Button " + object().name() + ": " + target->name() + " has no method " +
                         methods[i]);
        }
    }
}

bool Button::TakesPressAt(Vec2 point) const {
    return isActiveAndEnabled() && ContainsPointer(point);
}

void Button::OnFrame() {
    // Unscaled, so fades keep their pace when the time scale changes.
    fadeTime_ += clock().unscaledDeltaTime();
    // Runs even without touches, so that touchesSeen_ is emptied once the fingers are gone.
    FollowTouches();
    if (input().touches().empty()) {
        FollowMouse();
    }
}

void Button::FollowMouse() {
    const Input& in = input();
    const bool inside = ContainsPointer(in.pointerPosition());
    if (in.GetMouseButtonDown(0) && inside) {
        // The press is remembered until release, wherever the pointer goes meanwhile. Dragging off
        // and back still clicks; releasing outside does not.
        mousePressed_ = true;
        Show(ButtonState::Pressed);
    }
    if (in.GetMouseButtonUp(0) && mousePressed_) {
        mousePressed_ = false;
        Show(inside ? ButtonState::Hover : ButtonState::Normal);
        // Set here because the return below skips the hover check.
        hovered_ = inside;
        // Click comes last, after the button's own state is settled, since handlers may close its
        // panel.
        if (inside) {
            Click();
        }
        return;
    }
    if (!mousePressed_ && inside != hovered_) {
        hovered_ = inside;
        Show(inside ? ButtonState::Hover : ButtonState::Normal);
    }
}

void Button::FollowTouches() {
    std::vector<int> seen;
    for (const Touch& t : input().touches()) {
        const bool inside = ContainsPointer(t.position);
        // New means not held in the last frame. A finger that landed outside and slid onto the
        // button is neither new nor the pressed one, so lifting it does not click.
        const bool isNew =
            std::find(touchesSeen_.begin(), touchesSeen_.end(), t.id) == touchesSeen_.end();
        if (t.phase == Touch::Phase::Began && inside) {
            touchPressed_ = t.id;
            Show(ButtonState::Pressed);
        }
        if (t.phase == Touch::Phase::Ended) {
            // A tap that began and ended within one frame counts too.
            if ((touchPressed_ == t.id || isNew) && inside) {
                touchPressed_ = -1;
                Show(ButtonState::Normal);
                Click();
            } else if (touchPressed_ == t.id) {
                touchPressed_ = -1;
                Show(ButtonState::Normal);
            }
        } else {
            // Ended touches are left out, so an id used again later counts as new.
            seen.push_back(t.id);
        }
    }
    touchesSeen_ = std::move(seen);
}

void Button::Draw(DrawList& list, const Rect& rect) {
    const Color t = tint();
    DrawCommand base = Command(DrawKind::Texture, rect, t);
    if (!DrawPicture(list, base, texture, atlas, spriteName, world().resources(), uiScale())) {
        // With no picture drawn, a dark blue panel multiplied by the tint takes its place.
        DrawCommand fill =
            Command(DrawKind::Fill, rect, {0.2f * t.r, 0.3f * t.g, 0.45f * t.b, 0.9f * t.a});
        list.Add(std::move(fill));
    }
    if (!text.empty()) {
        DrawCommand caption = Command(DrawKind::Text, rect, {1, 1, 1, 1});
        caption.text = text;
        // Rounded to whole pixels and at least 1: a size of 20 at a scale of 1.5 gives 30.
        caption.style.fontSize = std::max(1, static_cast<int>(std::lround(fontSize * uiScale())));
        caption.style.alignment = TextAnchor::MiddleCenter;
        caption.style.font = font ? font : world().resources().Find<Font>("DejaVuSans-Bold");
        // Only the tint's alpha is capped, so a tint above 1 can brighten the caption but not make
        // it more opaque than textColor.
        caption.style.textColor = {textColor.r * t.r, textColor.g * t.g, textColor.b * t.b,
                                   textColor.a * std::min(t.a, 1.0f)};
        list.Add(std::move(caption));
    }
}

}  // namespace engine
