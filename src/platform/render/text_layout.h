#pragma once

// Places the glyphs of a text in a box: lines broken at '\n' and, when wrapping, between words
// that would run past the box's right edge; each line aligned across and the block aligned
// down the box. Pixels, origin top left, y down.

#include "platform/base/math.h"
#include "platform/render/font_atlas.h"

#include <string_view>
#include <vector>

namespace engine {

struct PlacedGlyph {
    // Which letter of the text it shows (counted in code points from 0).
    std::size_t letter = 0;
    Vec2 min{0};
    Vec2 max{0};
    Vec2 uvMin{0};
    Vec2 uvMax{0};
};

struct TextBlock {
    std::vector<PlacedGlyph> glyphs;
    // The width of the longest line and the height of all lines.
    Vec2 size{0};
    int lineCount = 0;
};

struct TextBox {
    Vec2 position{0};
    Vec2 size{0};
    // 0 left / top, 0.5 centre, 1 right / bottom.
    Vec2 alignment{0, 0};
    bool wordWrap = false;
};

TextBlock LayoutText(const FontAtlas& font, std::u32string_view text, const TextBox& box);

}  // namespace engine
