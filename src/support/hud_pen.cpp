/*
 * Draws the HUD's basic shapes through the immediate GUI. Positions come in as screen pixels,
 * while sizes, thicknesses and font sizes are layout pixels multiplied by scale_. Brackets are
 * built from Line, and shapes that turn the GUI matrix or change its colour put the old value
 * back, so calls can follow in any order.
 */
#include "support/hud_pen.h"

#include "platform/ui/widget.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace game {

float HudPen::ScaleFor(int screenWidth, int screenHeight) {
    constexpr float kUprightGrowth = 1.25f;
    const float scale = engine::Widget::UiScale(screenWidth, screenHeight);
    // Upright screens get everything a quarter larger.
    return engine::Widget::Upright(screenWidth, screenHeight) ? scale * kUprightGrowth : scale;
}

using namespace engine;

namespace {

constexpr Color kShadow{0, 0, 0, 0.6f};
constexpr Color kOutline{0, 0, 0, 0.8f};

// Ties the shadow to the colour drawn over it, so both fade together: a shadow of 0.6 under a
// colour of alpha 0.5 becomes 0.3. The cap keeps an alpha above 1 from darkening it.
Color Faded(Color shadow, const Color& over) {
    shadow.a *= std::min(1.0f, over.a);
    return shadow;
}

}  // namespace

void HudPen::Line(Vec2 from, Vec2 to, float thickness, Color color) {
    const Vec2 along = to - from;
    const float length = glm::length(along);
    // A line without length has no direction to turn to.
    if (length <= 0) {
        return;
    }
    const float t = thickness * scale_;
    const Vec2 mid = (from + to) * 0.5f;
    // Upright and level lines (every bracket arm) need no turn.
    const bool turned = along.x != 0 && along.y != 0;
    // A vertical line gets a tall box; the rest are laid out level and, if slanted, turned about
    // their middle.
    const Vec2 size = along.x == 0 ? Vec2(t, length) : Vec2(length, t);
    const Mat3 kept = gui_.matrix;
    if (turned) {
        gui_.RotateAroundPivot(glm::degrees(std::atan2(along.y, along.x)), mid);
    }
    const Vec2 corner = mid - size * 0.5f;
    // The shadow reaches one screen pixel past the line on each side and must be drawn first to
    // lie beneath it.
    gui_.DrawRect({corner.x - 1, corner.y - 1, size.x + 2, size.y + 2}, Faded(kShadow, color));
    gui_.DrawRect({corner.x, corner.y, size.x, size.y}, color);
    gui_.matrix = kept;
}

void HudPen::Brackets(Vec2 centre, float size, float thickness, Color color,
                      std::span<const Rect> keepOut) {
    const float h = size * scale_ * 0.5f;
    // An arm covers a quarter of a side: size 40 at scale 1 gives h = 20 and arms of 10, leaving a
    // gap of 20 between them.
    const float arm = h * 0.5f;
    // Half the thickness plus the pixel of shadow that Line adds, so the shadow stays out of the
    // kept areas too.
    const float t = thickness * scale_ * 0.5f + 1;
    const auto clear = [&](Vec2 from, Vec2 to) {
        const Rect r{std::min(from.x, to.x) - t, std::min(from.y, to.y) - t,
                     std::abs(to.x - from.x) + 2 * t, std::abs(to.y - from.y) + 2 * t};
        return std::none_of(keepOut.begin(), keepOut.end(), [&r](const Rect& k) {
            return r.x < k.xMax() && k.x < r.xMax() && r.y < k.yMax() && k.y < r.yMax();
        });
    };
    for (const Vec2 corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(1, 1), Vec2(-1, 1)}) {
        const Vec2 at = centre + corner * h;
        for (const Vec2 end : {at - Vec2(corner.x * arm, 0), at - Vec2(0, corner.y * arm)}) {
            // Arms are tested one by one, so a corner may lose one and keep the other.
            if (clear(at, end)) {
                Line(at, end, thickness, color);
            }
        }
    }
}

void HudPen::Picture(const Texture& picture, Vec2 centre, float size, float degrees, Color color) {
    const float s = size * scale_;
    const Mat3 kept = gui_.matrix;
    const Color tint = gui_.color;
    if (degrees != 0) {
        gui_.RotateAroundPivot(degrees, centre);
    }
    gui_.SetColor(color);
    gui_.DrawTexture({centre.x - s * 0.5f, centre.y - s * 0.5f, s, s}, picture);
    gui_.SetColor(tint);
    gui_.matrix = kept;
}

void HudPen::Text(std::string_view text, Vec2 centre, float fontSize, Color color,
                  TextAnchor alignment) {
    GuiStyle style;
    style.fontSize = static_cast<int>(std::lround(fontSize * scale_));
    style.alignment = alignment;
    const float w = 400 * scale_;
    const float h = fontSize * 2 * scale_;
    // centre.x is the left edge, the right edge or the middle of the text box, depending on the
    // alignment.
    const float left = alignment == TextAnchor::MiddleLeft    ? centre.x
                       : alignment == TextAnchor::MiddleRight ? centre.x - w
                                                              : centre.x - w * 0.5f;
    const Rect box{left, centre.y - h * 0.5f, w, h};
    // Four diagonal copies make an outline that holds against the sun's glare.
    style.textColor = Faded(kOutline, color);
    for (const Vec2 d : {Vec2(-1, -1), Vec2(1, -1), Vec2(-1, 1), Vec2(1, 1)}) {
        // At least one pixel, so the outline does not vanish on small screens.
        const Vec2 o = d * std::max(1.0f, scale_);
        gui_.Label({box.x + o.x, box.y + o.y, box.width, box.height}, text, style);
    }
    // The text itself goes last, on top of its outline.
    style.textColor = color;
    gui_.Label(box, text, style);
}

}  // namespace game
