#pragma once

// A widget showing one whole texture, which can be set and cleared (nothing shows while
// cleared). With `fillScreen` it covers the whole screen whatever its size, as a background.

#include "platform/ui/widget.h"

namespace engine {

class TextureWidget : public Widget {
public:
    AssetRef<Texture> texture;
    Color color{1, 1, 1, 1};
    bool fillScreen = false;

    void Describe(Fields& fields) override;

    void SetTexture(AssetRef<Texture> picture) { texture = std::move(picture); }
    void Clear() { texture.reset(); }

protected:
    void Draw(DrawList& list, const Rect& rect) override;
};

}  // namespace engine
