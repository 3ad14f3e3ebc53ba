/*
 * Draws one named sprite over the widget's rectangle through the shared picture code; without an
 * atlas or a matching name it draws nothing.
 */
#include "platform/ui/sprite.h"

#include "platform/core/world.h"
#include "platform/ui/sprite_atlas.h"
#include "platform/ui/widget_picture.h"

namespace engine {

void Sprite::Describe(Fields& fields) {
    Widget::Describe(fields);
    GUNNER_FIELD(fields, atlas);
    GUNNER_FIELD(fields, spriteName);
    GUNNER_FIELD(fields, color);
}

bool Sprite::HasSprite(const std::string& name) const {
    if (!atlas) {
        return false;
    }
    // The tables are kept between calls, so asking repeatedly does not read the file again.
    const auto table = SpriteAtlas::For(world().resources(), *atlas);
    return table && table->Find(name);
}

void Sprite::Draw(DrawList& list, const Rect& rect) {
    DrawPicture(list, Command(DrawKind::Texture, rect, color), nullptr, atlas, spriteName,
                world().resources(), uiScale());
}

}  // namespace engine
