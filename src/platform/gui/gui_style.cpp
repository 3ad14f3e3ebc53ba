/*
 * Turns anchors into box fractions and builds the label style.
 */
#include "platform/gui/gui_style.h"

namespace engine {

Vec2 AnchorFraction(TextAnchor anchor) {
    const int index = static_cast<int>(anchor);
    // Relies on the enum's row-by-row order: MiddleRight is 5, giving (1, 0.5).
    return {static_cast<float>(index % 3) * 0.5f, static_cast<float>(index / 3) * 0.5f};
}

GuiStyle GuiStyle::Label() {
    GuiStyle style;
    style.textColor = {0.9f, 0.9f, 0.9f, 1};
    style.wordWrap = true;
    return style;
}

}  // namespace engine
