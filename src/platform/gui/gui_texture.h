#pragma once

// A legacy screen picture. Its object's x and y position place its centre in fractions of the
// screen (origin bottom left); its x and y scale are a size in fractions of the screen, and
// `pixelInset` adds an offset and a size in pixels (y up). The z position orders elements.

#include "platform/core/behaviour.h"
#include "platform/files/texture.h"
#include "platform/gui/rect.h"

namespace engine {

class GuiTexture : public Behaviour {
public:
    AssetRef<Texture> texture;
    Color color{1, 1, 1, 1};
    Rect pixelInset;

    void Describe(Fields& fields) override;

    // Where it is drawn, origin top left.
    Rect ScreenRect() const;

protected:
    void OnGui() override;
};

}  // namespace engine
