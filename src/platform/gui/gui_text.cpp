/*
 * Adds one text command to the GUI's element list each time OnGui runs, placed from the object's
 * position. The command is filled in directly, so the immediate GUI's current tint and matrix
 * don't affect it.
 */
#include "platform/gui/gui_text.h"

#include "platform/core/world.h"
#include "platform/gui/gui.h"

namespace engine {

void GuiText::Describe(Fields& fields) {
    Behaviour::Describe(fields);
    GUNNER_FIELD(fields, text);
    GUNNER_FIELD(fields, font);
    GUNNER_FIELD(fields, fontSize);
    GUNNER_FIELD(fields, pixelOffset);
    DescribeEnum(fields, "anchor", anchor, kTextAnchorNames);
    GUNNER_FIELD(fields, color);
}

Vec2 GuiText::ScreenPoint() const {
    const Screen& screen = world().screen();
    const Vec3 at = transform().position();
    // On an 800 x 600 screen, position (0.5, 0.25) with offset (10, 20) gives x = 410 and y = 600
    // - (150 + 20) = 430.
    return {at.x * screen.width + pixelOffset.x,
            static_cast<float>(screen.height) - (at.y * screen.height + pixelOffset.y)};
}

void GuiText::OnGui() {
    if (text.empty()) {
        return;
    }
    DrawCommand c;
    c.kind = DrawKind::Text;
    // An empty box at the point: the anchor places the text around it.
    const Vec2 point = ScreenPoint();
    c.rect = {point.x, point.y, 0, 0};
    c.text = text;
    c.style.font = font;
    c.style.fontSize = fontSize;
    c.style.alignment = anchor;
    c.style.textColor = color;
    c.depth = ElementDepth(transform().position().z);
    Gui::Of(world()).elementList().Add(std::move(c));
}

}  // namespace engine
