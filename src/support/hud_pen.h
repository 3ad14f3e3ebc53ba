#pragma once

// Strokes the HUD aids draw with on the immediate GUI: lines, corner brackets, pictures turned
// about their centre and text in a dark outline, so thin marks stay readable over sky, sun
// and sea alike.

#include "platform/gui/gui.h"

#include <span>
#include <string_view>

namespace game {

class HudPen {
public:
    // The layout scale the HUD's aids draw at: the widgets' own, a quarter larger on an upright
    // screen, as the HUD's panels are there (their `uprightGrowth`).
    static float ScaleFor(int screenWidth, int screenHeight);

    // `scale`: the screen's layout scale (1 at 800 x 480); sizes given to the pen are layout
    // pixels.
    HudPen(engine::Gui& gui, float scale) : gui_(gui), scale_(scale) {}

    float scale() const { return scale_; }

    // A bar of `thickness` from `from` to `to`, with a dark edge.
    void Line(engine::Vec2 from, engine::Vec2 to, float thickness, engine::Color color);
    // The four corners of a square of side `size` around `centre`, arms a quarter of the side;
    // an arm that would cross one of `keepOut` is left out.
    void Brackets(engine::Vec2 centre, float size, float thickness, engine::Color color,
                  std::span<const engine::Rect> keepOut = {});
    // A picture of side `size` centred on `centre`, turned clockwise by `degrees`.
    void Picture(const engine::Texture& picture, engine::Vec2 centre, float size, float degrees,
                 engine::Color color);
    // Text of `fontSize` centred on `centre` (middle of its line), in a dark outline.
    void Text(std::string_view text, engine::Vec2 centre, float fontSize, engine::Color color,
              engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter);

private:
    engine::Gui& gui_;
    float scale_;
};

}  // namespace game
