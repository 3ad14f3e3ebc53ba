/*
 * Shows one texture, in the widget's own rectangle or over the whole screen. For the whole screen
 * the widget's rectangle is ignored, and the visible part of the picture is worked out from the
 * two shapes and passed on as texture coordinates.
 */
#include "platform/ui/texture_widget.h"

#include "platform/core/world.h"

#include <algorithm>

namespace engine {

void TextureWidget::Describe(Fields& fields) {
    Widget::Describe(fields);
    GUNNER_FIELD(fields, texture);
    GUNNER_FIELD(fields, color);
    GUNNER_FIELD(fields, fillScreen);
    GUNNER_FIELD(fields, focus);
}

Rect TextureWidget::ShownPart(float screenAspect) const {
    // 0 marks a picture without a usable shape, which gets the whole range below instead of a
    // division by zero.
    const float pictureAspect =
        texture && texture->height() > 0
            ? static_cast<float>(texture->width()) / static_cast<float>(texture->height())
            : 0;
    if (pictureAspect <= 0 || screenAspect <= 0) {
        return {0, 0, 1, 1};
    }
    // The share of the picture's width (or height) that has the screen's shape.
    const float across = std::min(1.0f, screenAspect / pictureAspect);
    // At most one share is below 1: a 2:1 picture on a square screen shows half its width and its
    // full height.
    const float down = std::min(1.0f, pictureAspect / screenAspect);
    // With half the width shown, focus 0.5 starts at 0.25, while 0.9 would start at 0.65 and is
    // held to 0.5, the last start that stays inside the picture.
    const float left = std::clamp(focus.x - across * 0.5f, 0.0f, 1.0f - across);
    const float top = std::clamp(focus.y - down * 0.5f, 0.0f, 1.0f - down);
    return {left, top, across, down};
}

void TextureWidget::Draw(DrawList& list, const Rect& rect) {
    if (!texture) {
        return;
    }
    const Screen& screen = world().screen();
    const Rect where =
        fillScreen ? Rect{0, 0, static_cast<float>(screen.width), static_cast<float>(screen.height)}
                   : rect;
    DrawCommand c = Command(DrawKind::Texture, where, color);
    c.texture = texture.get();
    if (fillScreen) {
        c.uv = ShownPart(where.width / std::max(where.height, 1.0f));
    }
    list.Add(std::move(c));
}

}  // namespace engine
