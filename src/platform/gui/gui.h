#pragma once

// The immediate-mode GUI of a world, used inside Behaviour::OnGui:
//
//   Gui& gui = Gui::Of(world());
//   gui.SetColor({1, 1, 1, 0.5f});
//   gui.DrawTexture({10, 10, 64, 64}, *picture);
//   gui.Label({0, 0, 200, 30}, "Score: 100", style);
//
// Pixels, origin top left. Every call appends to drawList() with the current tint (`color`)
// and matrix; the tint and matrix go back to white and identity before each behaviour's GUI
// step. Legacy screen elements and widgets draw into elementList(), which is painted first,
// ordered by depth. Both lists hold the last frame's drawing until the next frame's GUI pass.

#include "platform/core/world.h"
#include "platform/gui/draw_list.h"
#include "platform/render/overlay_source.h"

#include <string_view>

namespace engine {

class Gui : public System, public OverlaySource {
public:
    // The world's GUI, made on first use (call it from frame or GUI steps).
    static Gui& Of(World& world);

    Color color{1, 1, 1, 1};
    Mat3 matrix{1};

    void SetColor(Color tint) { color = tint; }
    // Turns what follows by `degrees` (clockwise on screen) about `pivot`, in screen pixels.
    void RotateAroundPivot(float degrees, Vec2 pivot);
    void ScaleAroundPivot(Vec2 scale, Vec2 pivot);

    // Stretches the picture over the rectangle.
    void DrawTexture(const Rect& rect, const Texture& texture);
    // Nothing is drawn for none.
    void DrawTexture(const Rect& rect, const AssetRef<Texture>& texture);
    // A part of the picture (fractions of it from its top left) over the rectangle.
    void DrawTexturePart(const Rect& rect, const Texture& texture, const Rect& part);
    // A plain rectangle of the colour, times the tint.
    void DrawRect(const Rect& rect, Color fill);
    // Text placed in the rectangle by the style.
    void Label(const Rect& rect, std::string_view text, const GuiStyle& style);
    void Label(const Rect& rect, std::string_view text);

    DrawList& drawList() { return drawList_; }
    DrawList& elementList() { return elementList_; }

    // System: a new GUI pass starts; each GUI step starts fresh.
    void Render(World& world) override;
    void BeginGuiStep(World& world) override;
    // Overlay: both lists as canvas quads.
    void FillOverlay(World& world, Canvas& canvas) override;

private:
    DrawCommand Stamp(DrawKind kind, const Rect& rect) const;

    DrawList drawList_;
    DrawList elementList_;
};

}  // namespace engine
