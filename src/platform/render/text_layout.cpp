/*
 * Turns a text into positioned glyphs in two passes. The first cuts it into lines at newlines and,
 * when wrapping, at spaces; the second aligns the lines in the box and walks a pen along each.
 * Alignment needs the line widths and the total height, so no glyph is placed until the last line
 * is cut.
 */
#include "platform/render/text_layout.h"

#include <algorithm>

namespace engine {

namespace {

struct Line {
    // Must view the caller's text, not a copy: LayoutText subtracts the data pointers to find each
    // letter's index.
    std::u32string_view text;
    float width = 0;
};

float Width(const FontAtlas& font, std::u32string_view text) {
    float width = 0;
    for (char32_t c : text) {
        width += font.Find(c).advance;
    }
    return width;
}

// Breaks one paragraph into lines no wider than `limit` at spaces; a word longer than the box
// stays whole on a line of its own.
void BreakParagraph(const FontAtlas& font, std::u32string_view paragraph, float limit,
                    std::vector<Line>& lines) {
    std::size_t lineStart = 0;
    std::size_t lastSpace = std::u32string_view::npos;
    float width = 0;
    for (std::size_t i = 0; i < paragraph.size(); ++i) {
        const char32_t c = paragraph[i];
        const float advance = font.Find(c).advance;
        if (c == U' ') {
            // A space never forces a break itself, so spaces at a line's end may run past the
            // limit.
            lastSpace = i;
        } else if (width + advance > limit && lastSpace != std::u32string_view::npos &&
                   lastSpace > lineStart) {
            // The space broken at belongs to neither line.
            const std::u32string_view line = paragraph.substr(lineStart, lastSpace - lineStart);
            lines.push_back({line, Width(font, line)});
            lineStart = lastSpace + 1;
            lastSpace = std::u32string_view::npos;
            // The part of the word already passed moves to the new line, so it is measured again.
            // With limit 5 and advances of 1, "aa bbb" breaks at the last b: "aa" is stored and
            // width becomes 2 for "bb", then 3 below.
            width = Width(font, paragraph.substr(lineStart, i - lineStart));
        }
        width += advance;
    }
    // May be empty: an empty paragraph still gives a line, so blank lines keep their height.
    const std::u32string_view rest = paragraph.substr(lineStart);
    lines.push_back({rest, Width(font, rest)});
}

}  // namespace

TextBlock LayoutText(const FontAtlas& font, std::u32string_view text, const TextBox& box) {
    std::vector<Line> lines;
    for (std::size_t start = 0;;) {
        const std::size_t newline = text.find(U'\n', start);
        const std::u32string_view paragraph =
            text.substr(start, newline == std::u32string_view::npos ? std::u32string_view::npos
                                                                    : newline - start);
        if (box.wordWrap && box.size.x > 0) {
            BreakParagraph(font, paragraph, box.size.x, lines);
        } else {
            lines.push_back({paragraph, Width(font, paragraph)});
        }
        // Testing after the line is stored means "a\n" gives two lines and an empty text gives
        // one.
        if (newline == std::u32string_view::npos) {
            break;
        }
        start = newline + 1;
    }

    TextBlock block;
    block.lineCount = static_cast<int>(lines.size());
    block.size.y = font.lineHeight() * static_cast<float>(lines.size());
    for (const Line& line : lines) {
        block.size.x = std::max(block.size.x, line.width);
    }
    // A block of height 40 in a box of 100 starts 30 down at alignment 0.5. One taller than the
    // box gets a negative offset and spills out evenly at both ends.
    float top = box.position.y + (box.size.y - block.size.y) * box.alignment.y;
    for (const Line& line : lines) {
        Vec2 pen{box.position.x + (box.size.x - line.width) * box.alignment.x, top + font.ascent()};
        const auto first = static_cast<std::size_t>(line.text.data() - text.data());
        for (std::size_t i = 0; i < line.text.size(); ++i) {
            const Glyph& g = font.Find(line.text[i]);
            // A glyph without width places nothing, but the pen still advances past it.
            if (g.offsetMax.x > g.offsetMin.x) {
                block.glyphs.push_back(
                    {first + i, pen + g.offsetMin, pen + g.offsetMax, g.uvMin, g.uvMax});
            }
            pen.x += g.advance;
        }
        top += font.lineHeight();
    }
    return block;
}

}  // namespace engine
