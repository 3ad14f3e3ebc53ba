#pragma once

// A named sprite of an atlas texture ("Level1" to "Level5" in the game's atlas), tinted.

#include "platform/ui/widget.h"

#include <string>

namespace engine {

class Sprite : public Widget {
public:
    AssetRef<Texture> atlas;
    std::string spriteName;
    Color color{1, 1, 1, 1};

    void Describe(Fields& fields) override;

    // Whether the atlas has a sprite of that name.
    bool HasSprite(const std::string& name) const;

protected:
    void Draw(DrawList& list, const Rect& rect) override;
};

}  // namespace engine
