/*
 * Switches on a command's kind and adds its quads to the canvas, with each corner passed through
 * the command's matrix. Text is decoded, laid out in the rectangle and added glyph by glyph from
 * the font's texture. A picture command without a texture, an empty text or a font that FontAtlas
 * doesn't return adds nothing.
 */
#include "platform/gui/draw_list_painter.h"

#include "platform/render/font_atlas.h"
#include "platform/render/text_layout.h"
#include "platform/render/utf8.h"

namespace engine {

namespace {

void AddQuad(Canvas& canvas, const Mat3& matrix, Vec2 min, Vec2 max, Vec2 uvMin, Vec2 uvMax,
             Color color, const Texture* texture) {
    CanvasQuad q;
    // Goes round the rectangle from min by way of the max.x side. Each corner is transformed by
    // itself, so a turned rectangle stays turned instead of growing into its bounding box.
    q.corners = {Transform2D(matrix, min), Transform2D(matrix, {max.x, min.y}),
                 Transform2D(matrix, max), Transform2D(matrix, {min.x, max.y})};
    q.uvMin = uvMin;
    q.uvMax = uvMax;
    q.color = color;
    q.texture = texture;
    canvas.Add(q);
}

}  // namespace

void PaintCommand(const DrawCommand& c, Canvas& canvas) {
    const Vec2 min{c.rect.x, c.rect.y};
    const Vec2 max{c.rect.xMax(), c.rect.yMax()};
    switch (c.kind) {
        case DrawKind::Fill:
            AddQuad(canvas, c.matrix, min, max, {0, 0}, {1, 1}, c.color, nullptr);
            break;
        case DrawKind::Texture:
            if (c.texture) {
                AddQuad(canvas, c.matrix, min, max, {c.uv.x, c.uv.y}, {c.uv.xMax(), c.uv.yMax()},
                        c.color, c.texture);
            }
            break;
        case DrawKind::Text: {
            if (c.text.empty()) {
                break;
            }
            const std::string file =
                c.style.font ? c.style.font->file() : FontAtlas::DefaultFontFile();
            const auto font = FontAtlas::Get(file, c.style.effectiveFontSize());
            if (!font) {
                break;
            }
            const TextBox box{min,
                              {c.rect.width, c.rect.height},
                              AnchorFraction(c.style.alignment),
                              c.style.wordWrap};
            // Lays out the whole text even when only part of it shows, so line breaks and
            // alignment don't shift as more letters appear.
            const TextBlock block = LayoutText(*font, DecodeUtf8(c.text), box);
            const Color t = c.style.textColor;
            // The tint multiplies the style's colour: a text alpha of 0.5 under a tint alpha of
            // 0.5 paints at 0.25.
            const Color color{t.r * c.color.r, t.g * c.color.g, t.b * c.color.b, t.a * c.color.a};
            for (const PlacedGlyph& g : block.glyphs) {
                // With shownLetters at 3, glyphs of letters 0 to 2 are drawn; kAllLetters is the
                // largest size_t, so it hides none.
                if (g.letter >= c.shownLetters) {
                    continue;
                }
                AddQuad(canvas, c.matrix, g.min, g.max, g.uvMin, g.uvMax, color,
                        font->texture().get());
            }
            break;
        }
    }
}

}  // namespace engine
