#pragma once

// The base of every widget: a rectangle held to a point of the screen. Layouts are made for an
// 800 x 480 screen; on another screen the offset and size grow by UiScale (the smaller of the
// two ratios), so a layout fits inside any screen and stays held to its anchor. An upright
// screen (taller than wide: a phone held up) is measured against 600 x 1000 instead, so its
// texts stay readable; a widget may name a place of its own there, and grow where it has room. The
// widget's own matching point sits on the anchor: a widget anchored top right with offset (-10, 10)
// has its top-right corner 10 pixels in from that corner. Offsets are pixels, x right, y down.
// Widgets draw in the GUI's element layer, lower depth first, then in creation order.

#include "platform/core/behaviour.h"
#include "platform/gui/draw_list.h"
#include "platform/ui/anchor.h"

namespace engine {

class Widget : public Behaviour {
public:
    static constexpr float kLayoutWidth = 800;
    static constexpr float kLayoutHeight = 480;
    // The upright layout's size. Layouts wider than 600 (the options panel, the menu's bottom
    // row) shrink a little on such a screen by their `uprightGrowth`.
    static constexpr float kUprightWidth = 600;
    static constexpr float kUprightHeight = 1000;

    Anchor anchor = Anchor::Center;
    Vec2 offset{0};
    Vec2 size{100, 30};
    int depth = 0;
    // Its place on an upright screen, used when `uprightPlace` is on.
    bool uprightPlace = false;
    Anchor uprightAnchor = Anchor::Center;
    Vec2 uprightOffset{0};
    // How much larger than the layout's scale it is drawn on an upright screen: more than 1 for
    // those that must stay easy to read there and have the room, less for layouts too wide.
    float uprightGrowth = 1;

    void Describe(Fields& fields) override;

    // The layout scale of a screen: 1 at 800 x 480, 2 at 1600 x 960; 1 at 600 x 1000 upright.
    static float UiScale(int screenWidth, int screenHeight);
    static bool Upright(int screenWidth, int screenHeight) { return screenHeight > screenWidth; }
    // This widget's scale on the screen (uprightGrowth included).
    float uiScale() const;
    // Where the widget is on the screen, origin top left.
    Rect ScreenRect() const;
    // Whether a pointer position (pixels, origin bottom left) is on the widget.
    bool ContainsPointer(Vec2 pointer) const;

protected:
    void OnGui() override;
    // Appends the widget's drawing, in the element layer's terms.
    virtual void Draw(DrawList& list, const Rect& rect) = 0;
    // A command of this widget's depth.
    DrawCommand Command(DrawKind kind, const Rect& rect, Color color) const;
};

}  // namespace engine
