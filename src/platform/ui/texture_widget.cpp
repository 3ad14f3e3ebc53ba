#include "platform/ui/texture_widget.h"

#include "platform/core/world.h"

namespace engine {

void TextureWidget::Describe(Fields& fields) {
    Widget::Describe(fields);
    GUNNER_FIELD(fields, texture);
    GUNNER_FIELD(fields, color);
    GUNNER_FIELD(fields, fillScreen);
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
    list.Add(std::move(c));
}

}  // namespace engine
