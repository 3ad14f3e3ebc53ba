#pragma once

// A bar showing a value from 0 to 1 as the filled part of its length, from the left. Values
// outside 0..1 are kept as given and shown as empty or full. Background and fill are each a
// texture, an atlas sprite, or a plain colour.

#include "platform/ui/widget.h"

#include <string>

namespace engine {

class Slider : public Widget {
public:
    float value = 1;
    AssetRef<Texture> backgroundTexture;
    AssetRef<Texture> fillTexture;
    AssetRef<Texture> atlas;
    std::string backgroundSprite;
    std::string fillSprite;
    Color backgroundColor{0.1f, 0.1f, 0.12f, 0.8f};
    Color fillColor{1, 1, 1, 1};

    void Describe(Fields& fields) override;

    // The filled part of the screen rectangle.
    Rect FillRect() const;

protected:
    void Draw(DrawList& list, const Rect& rect) override;
};

}  // namespace engine
