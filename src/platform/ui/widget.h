#pragma once

// The base of every widget: a rectangle held to a point of the screen. Layouts are made for an
// 800 x 480 screen; on another screen the offset and size grow by UiScale (the smaller of the
// two ratios), so a layout fits inside any screen and stays held to its anchor. The widget's own
// matching point sits on the anchor: a widget anchored top right with offset (-10, 10) has its
// top-right corner 10 pixels in from that corner. Offsets are pixels, x right, y down.
// Widgets draw in the GUI's element layer, lower depth first, then in creation order.

#include "platform/core/behaviour.h"
#include "platform/gui/draw_list.h"
#include "platform/ui/anchor.h"

namespace engine {

class Widget : public Behaviour {
public:
    static constexpr float kLayoutWidth = 800;
    static constexpr float kLayoutHeight = 480;

    Anchor anchor = Anchor::Center;
    Vec2 offset{0};
    Vec2 size{100, 30};
    int depth = 0;

    void Describe(Fields& fields) override;

    // The layout scale of a screen: 1 at 800 x 480, 2 at 1600 x 960.
    static float UiScale(int screenWidth, int screenHeight);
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
