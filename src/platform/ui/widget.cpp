/*
 * Places a widget on the screen and hands its rectangle to the drawing. The scale comes from the
 * screen's size and the widget's upright growth, and sizes both the offset and the extent. The
 * pointer test and the GUI pass take the same rectangle, so they agree on where the widget is.
 */
#include "platform/ui/widget.h"

#include "platform/core/world.h"
#include "platform/gui/gui.h"

#include <algorithm>

namespace engine {

void Widget::Describe(Fields& fields) {
    Behaviour::Describe(fields);
    DescribeEnum(fields, "anchor", anchor, kAnchorNames);
    GUNNER_FIELD(fields, offset);
    GUNNER_FIELD(fields, size);
    GUNNER_FIELD(fields, depth);
    GUNNER_FIELD(fields, uprightPlace);
    DescribeEnum(fields, "uprightAnchor", uprightAnchor, kAnchorNames);
    GUNNER_FIELD(fields, uprightOffset);
    GUNNER_BOUNDED_FIELD(fields, uprightGrowth, 0.1, 4);
}

float Widget::UiScale(int screenWidth, int screenHeight) {
    const bool upright = Upright(screenWidth, screenHeight);
    // 1200 x 480 gives min(1.5, 1) = 1: the tighter side decides.
    return std::min(static_cast<float>(screenWidth) / (upright ? kUprightWidth : kLayoutWidth),
                    static_cast<float>(screenHeight) / (upright ? kUprightHeight : kLayoutHeight));
}

float Widget::uiScale() const {
    const Screen& screen = world().screen();
    // The growth applies on any upright screen, even when the widget has no place of its own
    // there.
    const float growth = Upright(screen.width, screen.height) ? uprightGrowth : 1.0f;
    return UiScale(screen.width, screen.height) * growth;
}

Rect Widget::ScreenRect() const {
    const Screen& screen = world().screen();
    const float s = uiScale();
    const bool ownPlace = uprightPlace && Upright(screen.width, screen.height);
    const Vec2 a = AnchorFraction(ownPlace ? uprightAnchor : anchor);
    const Vec2 point{a.x * static_cast<float>(screen.width),
                     a.y * static_cast<float>(screen.height)};
    const Vec2 extent = size * s;
    // Anchored top right, fraction (1, 0), on 800 x 480 with size 100 x 30 and offset (-10, 10):
    // the corner is x = 800 - 10 - 100 = 690, y = 10.
    const Vec2 corner = point + (ownPlace ? uprightOffset : offset) * s - extent * a;
    return {corner.x, corner.y, extent.x, extent.y};
}

bool Widget::ContainsPointer(Vec2 pointer) const {
    // The pointer's y counts from the bottom, so it is turned over: 470 on a 480 high screen
    // becomes 10.
    return ScreenRect().Contains(
        {pointer.x, static_cast<float>(world().screen().height) - pointer.y});
}

void Widget::OnGui() {
    Draw(Gui::Of(world()).elementList(), ScreenRect());
}

DrawCommand Widget::Command(DrawKind kind, const Rect& rect, Color color) const {
    DrawCommand c;
    c.kind = kind;
    c.rect = rect;
    c.color = color;
    c.depth = depth;
    return c;
}

}  // namespace engine
