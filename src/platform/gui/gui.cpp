/*
 * Records drawing calls as commands stamped with the current tint and matrix, and paints them
 * later in FillOverlay. Render empties both lists to open a pass, while BeginGuiStep resets only
 * the tint and matrix, so commands gather across steps but those settings don't carry over.
 * Immediate drawing keeps its call order and lands on top of the depth-sorted elements.
 */
#include "platform/gui/gui.h"

#include "platform/gui/draw_list_painter.h"

#include <algorithm>
#include <cmath>

namespace engine {

Gui& Gui::Of(World& world) {
    if (Gui* gui = world.FindSystem<Gui>()) {
        return *gui;
    }
    return world.AddSystem<Gui>();
}

// Both build pivot x change x back-from-pivot in one step; the HUD's pens turn every line.
void Gui::RotateAroundPivot(float degrees, Vec2 pivot) {
    const float a = glm::radians(degrees);
    const float c = std::cos(a), s = std::sin(a);
    // Columns of a 2D affine matrix: x axis, y axis, translation.
    const Vec2 moved = pivot - Vec2(c * pivot.x - s * pivot.y, s * pivot.x + c * pivot.y);
    // Turning by 90 about (10, 0) gives a translation of (10, -10): the pivot stays put and (20,
    // 0) goes to (10, 10), which is clockwise with y pointing down.
    const Mat3 turn(Vec3(c, s, 0), Vec3(-s, c, 0), Vec3(moved, 1));
    // Multiplied from the left, so the earlier matrix acts first and the pivot is in final screen
    // pixels, whatever was turned or scaled before.
    matrix = turn * matrix;
}

void Gui::ScaleAroundPivot(Vec2 scale, Vec2 pivot) {
    // Scaling by 2 about x = 10 translates by 10 - 20 = -10, so x = 10 maps to 20 - 10 and stays.
    const Mat3 grow(Vec3(scale.x, 0, 0), Vec3(0, scale.y, 0), Vec3(pivot - scale * pivot, 1));
    matrix = grow * matrix;
}

DrawCommand Gui::Stamp(DrawKind kind, const Rect& rect) const {
    DrawCommand c;
    c.kind = kind;
    c.rect = rect;
    c.color = color;
    c.matrix = matrix;
    return c;
}

void Gui::DrawTexture(const Rect& rect, const Texture& texture) {
    DrawTexturePart(rect, texture, {0, 0, 1, 1});
}

void Gui::DrawTexture(const Rect& rect, const AssetRef<Texture>& texture) {
    if (texture) {
        DrawTexture(rect, *texture);
    }
}

void Gui::DrawTexturePart(const Rect& rect, const Texture& texture, const Rect& part) {
    DrawCommand c = Stamp(DrawKind::Texture, rect);
    // Only the address is kept, so the texture must outlive the command, which is painted after
    // this call returns.
    c.texture = &texture;
    c.uv = part;
    drawList_.Add(std::move(c));
}

void Gui::DrawRect(const Rect& rect, Color fill) {
    DrawCommand c = Stamp(DrawKind::Fill, rect);
    c.color = {fill.r * color.r, fill.g * color.g, fill.b * color.b, fill.a * color.a};
    drawList_.Add(std::move(c));
}

void Gui::Label(const Rect& rect, std::string_view text, const GuiStyle& style) {
    DrawCommand c = Stamp(DrawKind::Text, rect);
    // Copied, because the caller's characters may be gone by the time the list is painted.
    c.text = std::string(text);
    c.style = style;
    drawList_.Add(std::move(c));
}

void Gui::Label(const Rect& rect, std::string_view text) {
    Label(rect, text, GuiStyle::Label());
}

void Gui::Render(World&) {
    drawList_.Clear();
    elementList_.Clear();
    color = {1, 1, 1, 1};
    matrix = Mat3(1);
}

void Gui::BeginGuiStep(World&) {
    color = {1, 1, 1, 1};
    matrix = Mat3(1);
}

void Gui::FillOverlay(World&, Canvas& canvas) {
    std::vector<const DrawCommand*> elements;
    for (const DrawCommand& c : elementList_.commands()) {
        elements.push_back(&c);
    }
    // A stable sort keeps elements of equal depth in the order they were added.
    std::stable_sort(
        elements.begin(), elements.end(),
        [](const DrawCommand* a, const DrawCommand* b) { return a->depth < b->depth; });
    for (const DrawCommand* c : elements) {
        PaintCommand(*c, canvas);
    }
    for (const DrawCommand& c : drawList_.commands()) {
        PaintCommand(c, canvas);
    }
}

}  // namespace engine
