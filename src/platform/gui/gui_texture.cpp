/*
 * Adds one picture command to the GUI's element list each time OnGui runs, sized from the object's
 * scale plus a pixel inset.
 */
#include "platform/gui/gui_texture.h"

#include "platform/core/world.h"
#include "platform/gui/gui.h"

namespace engine {

void GuiTexture::Describe(Fields& fields) {
    Behaviour::Describe(fields);
    GUNNER_FIELD(fields, texture);
    GUNNER_FIELD(fields, color);
    Vec4 inset{pixelInset.x, pixelInset.y, pixelInset.width, pixelInset.height};
    fields("pixelInset", inset);
    // Copied back so that values written through the visitor reach pixelInset.
    pixelInset = {inset.x, inset.y, inset.z, inset.w};
}

Rect GuiTexture::ScreenRect() const {
    const Screen& screen = world().screen();
    const float w = static_cast<float>(screen.width);
    const float h = static_cast<float>(screen.height);
    const Vec3 at = transform().position();
    const Vec3 scale = transform().localScale();
    const float width = scale.x * w + pixelInset.width;
    const float height = scale.y * h + pixelInset.height;
    // Only the scaled part is centred on the position; the inset's width and height extend the
    // picture right and up. With scale 0 at the centre of 800 x 600, an inset of (-32, -32, 64,
    // 64) gives left 368, bottom 268 and top 600 - 332 = 268.
    const float left = at.x * w - scale.x * w * 0.5f + pixelInset.x;
    const float bottom = at.y * h - scale.y * h * 0.5f + pixelInset.y;
    return {left, h - (bottom + height), width, height};
}

void GuiTexture::OnGui() {
    if (!texture) {
        return;
    }
    DrawCommand c;
    c.kind = DrawKind::Texture;
    c.rect = ScreenRect();
    c.texture = texture.get();
    c.color = color;
    c.depth = ElementDepth(transform().position().z);
    Gui::Of(world()).elementList().Add(std::move(c));
}

}  // namespace engine
