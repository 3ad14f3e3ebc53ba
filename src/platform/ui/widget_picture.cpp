/*
 * Adds a widget's picture to a draw list, a whole texture before an atlas sprite, and returns
 * whether it found one, so that the caller can draw something plainer instead.
 */
#include "platform/ui/widget_picture.h"

#include "platform/base/log.h"
#include "platform/ui/sprite_atlas.h"

#include <set>

namespace engine {

bool DrawPicture(DrawList& list, const DrawCommand& base, const AssetRef<Texture>& texture,
                 const AssetRef<Texture>& atlas, const std::string& spriteName,
                 Resources& resources, float scale) {
    if (texture) {
        DrawCommand c = base;
        c.kind = DrawKind::Texture;
        c.texture = texture.get();
        list.Add(std::move(c));
        return true;
    }
    if (!atlas || spriteName.empty()) {
        return false;
    }
    // Holding the table here keeps `frame`, which points into it, valid until the sprite is drawn.
    const auto table = SpriteAtlas::For(resources, *atlas);
    const SpriteFrame* frame = table ? table->Find(spriteName) : nullptr;
    if (!frame) {
        static std::set<std::string> reported;
        // Drawing repeats, so each pair of atlas and sprite is reported only the first time, when
        // the insert succeeds.
        if (reported.insert(atlas->name() + "/" + spriteName).second) {
            Log::Warning("The atlas " + atlas->name() + " has no sprite " + spriteName);
        }
        return false;
    }
    DrawSprite(list, base, *atlas, *frame, scale);
    return true;
}

}  // namespace engine
