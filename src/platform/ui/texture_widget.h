#pragma once

// A widget showing one whole texture, which can be set and cleared (nothing shows while
// cleared). With `fillScreen` it covers the whole screen whatever its size, as a background:
// a picture of another shape than the screen is cut down to the screen's shape, not squeezed,
// keeping the point `focus` (fractions of the picture from its top left) as near the middle as
// the picture allows.

#include "platform/ui/widget.h"

namespace engine {

class TextureWidget : public Widget {
public:
    AssetRef<Texture> texture;
    Color color{1, 1, 1, 1};
    bool fillScreen = false;
    Vec2 focus{0.5f, 0.5f};

    void Describe(Fields& fields) override;

    void SetTexture(AssetRef<Texture> picture) { texture = std::move(picture); }
    void Clear() { texture.reset(); }
    // The part of the picture a screen of that width-to-height shape shows when filled.
    Rect ShownPart(float screenAspect) const;

protected:
    void Draw(DrawList& list, const Rect& rect) override;
};

}  // namespace engine
