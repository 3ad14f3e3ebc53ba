#pragma once

// A legacy screen text. Its object's x and y position place it in fractions of the screen
// (0..1, origin bottom left), `pixelOffset` moves it from there in pixels (y up), and
// `anchor` says which point of the text sits on that spot. The z position orders elements.

#include "platform/core/behaviour.h"
#include "platform/gui/gui_style.h"
#include "platform/gui/rect.h"

#include <string>

namespace engine {

class GuiText : public Behaviour {
public:
    std::string text;
    AssetRef<Font> font;
    // Pixels; 0 is the default size.
    int fontSize = 0;
    Vec2 pixelOffset{0};
    TextAnchor anchor = TextAnchor::UpperLeft;
    Color color{1, 1, 1, 1};

    void Describe(Fields& fields) override;

    // The screen point (origin top left) the anchor sits on.
    Vec2 ScreenPoint() const;

protected:
    void OnGui() override;
};

}  // namespace engine
