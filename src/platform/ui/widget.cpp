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
}

float Widget::UiScale(int screenWidth, int screenHeight) {
    return std::min(static_cast<float>(screenWidth) / kLayoutWidth,
                    static_cast<float>(screenHeight) / kLayoutHeight);
}

float Widget::uiScale() const {
    const Screen& screen = world().screen();
    return UiScale(screen.width, screen.height);
}

Rect Widget::ScreenRect() const {
    const Screen& screen = world().screen();
    const float s = UiScale(screen.width, screen.height);
    const Vec2 a = AnchorFraction(anchor);
    const Vec2 point{a.x * static_cast<float>(screen.width),
                     a.y * static_cast<float>(screen.height)};
    const Vec2 extent = size * s;
    const Vec2 corner = point + offset * s - extent * a;
    return {corner.x, corner.y, extent.x, extent.y};
}

bool Widget::ContainsPointer(Vec2 pointer) const {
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
