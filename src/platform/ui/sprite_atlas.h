#pragma once

// The named sprites of an atlas texture, read from "<atlas name>.json" next to its picture in
// the texture folders: { "sprites": { "Level1": { "rect": [x, y, w, h],
// "border": [left, top, right, bottom] } } } (pixels, from the top left). A sprite with a border
// is drawn sliced: its edges keep their size and only its middle stretches.

#include "platform/files/texture.h"
#include "platform/gui/draw_list.h"

#include <map>
#include <memory>
#include <string>

namespace engine {

class Resources;

struct SpriteFrame {
    Rect rect;
    float border[4] = {0, 0, 0, 0};
};

class SpriteAtlas {
public:
    // The table of an atlas texture, read once; none when the texture has no table.
    static std::shared_ptr<const SpriteAtlas> For(Resources& resources, const Texture& atlas);
    static std::shared_ptr<const SpriteAtlas> Parse(const std::string& json, std::string& error);

    const SpriteFrame* Find(const std::string& name) const;
    std::size_t size() const { return frames_.size(); }

private:
    std::map<std::string, SpriteFrame, std::less<>> frames_;
};

// Appends the commands that draw `frame` of `atlas` over `rect`: one, or nine when sliced.
// `scale` sizes the slices' edges (the layout scale).
void DrawSprite(DrawList& list, DrawCommand base, const Texture& atlas, const SpriteFrame& frame,
                float scale);

}  // namespace engine
