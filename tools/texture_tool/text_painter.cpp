/*
 * Loads a TrueType font through stb_truetype and blends its letters into a Picture. The
 * constructor reads the whole file and prepares the font record; Width and Draw both walk the text
 * with the same advances and kerning, so centred text depends on the two staying in step.
 * DrawWithShadow is a series of Draw calls. Without a usable font, Width gives 0 and Draw leaves
 * the picture alone.
 */
#include "text_painter.h"

#include <stb_truetype.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

namespace painter {

namespace {
// The record lives in a plain byte buffer, which makes sense as a font only after stbtt_InitFont
// has filled it.
const stbtt_fontinfo& Info(const std::vector<unsigned char>& bytes) {
    return *reinterpret_cast<const stbtt_fontinfo*>(bytes.data());
}
// Text here is Latin-1, one byte per letter.
int Code(char c) {
    return static_cast<unsigned char>(c);
}
}  // namespace

TextPainter::TextPainter(const std::string& fontFile) {
    std::ifstream in(fontFile, std::ios::binary);
    data_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    info_.resize(sizeof(stbtt_fontinfo));
    // An unreadable file and a rejected font both end with data_ empty. stb keeps a pointer into
    // data_ and makes no copy, so the bytes must stay put for as long as info_ is used.
    if (data_.empty() ||
        !stbtt_InitFont(reinterpret_cast<stbtt_fontinfo*>(info_.data()), data_.data(), 0)) {
        data_.clear();
    }
}

float TextPainter::Width(const std::string& ascii, float pixelHeight) const {
    if (!ok()) {
        return 0;
    }
    const stbtt_fontinfo& info = Info(info_);
    const float scale = stbtt_ScaleForPixelHeight(&info, pixelHeight);
    float width = 0;
    for (std::size_t i = 0; i < ascii.size(); ++i) {
        int advance = 0, bearing = 0;
        stbtt_GetCodepointHMetrics(&info, Code(ascii[i]), &advance, &bearing);
        width += advance * scale;
        // Kerning belongs to a pair, so the last letter adds none.
        if (i + 1 < ascii.size()) {
            width +=
                stbtt_GetCodepointKernAdvance(&info, Code(ascii[i]), Code(ascii[i + 1])) * scale;
        }
    }
    return width;
}

void TextPainter::Draw(Picture& picture, const std::string& ascii, float x, float baselineY,
                       float pixelHeight, Rgba color, bool centred) const {
    if (!ok()) {
        return;
    }
    const stbtt_fontinfo& info = Info(info_);
    const float scale = stbtt_ScaleForPixelHeight(&info, pixelHeight);
    float pen = centred ? x - Width(ascii, pixelHeight) / 2 : x;
    for (std::size_t i = 0; i < ascii.size(); ++i) {
        const int c = Code(ascii[i]);
        // The letter is rasterised at the pen's fraction of a pixel and placed at its whole part:
        // a pen at 10.3 gives shift 0.3 and column 10 plus xoff. Rounding the pen instead would
        // make the spacing uneven.
        const float shift = pen - std::floor(pen);
        int w = 0, h = 0, xoff = 0, yoff = 0;
        unsigned char* bitmap = stbtt_GetCodepointBitmapSubpixel(&info, scale, scale, shift, 0, c,
                                                                 &w, &h, &xoff, &yoff);
        const int left = static_cast<int>(std::floor(pen)) + xoff;
        const int top = static_cast<int>(std::lround(baselineY)) + yoff;
        // A space has a bitmap of zero size, so the loops do nothing and just the pen moves on.
        for (int j = 0; j < h; ++j) {
            for (int k = 0; k < w; ++k) {
                const float coverage = bitmap[j * w + k] / 255.0f;
                if (coverage > 0) {
                    // Blend drops pixels outside the picture, so text may run over the edge.
                    picture.Blend(left + k, top + j, color, coverage);
                }
            }
        }
        stbtt_FreeBitmap(bitmap, nullptr);
        int advance = 0, bearing = 0;
        stbtt_GetCodepointHMetrics(&info, c, &advance, &bearing);
        pen += advance * scale;
        if (i + 1 < ascii.size()) {
            pen += stbtt_GetCodepointKernAdvance(&info, c, Code(ascii[i + 1])) * scale;
        }
    }
}

void TextPainter::DrawWithShadow(Picture& picture, const std::string& ascii, float x,
                                 float baselineY, float pixelHeight, Rgba color, Rgba shadow,
                                 bool centred) const {
    // The blur grows with the letters: 3.7 pixels for a height of 66, and never under 1.
    const float r = std::max(1.0f, pixelHeight / 18);
    // Nine faint copies on a 3 by 3 grid make a soft shadow, pushed down and to the right. The
    // 0.01 keeps float rounding from losing the last step.
    for (float dy = -r; dy <= r + 0.01f; dy += r) {
        for (float dx = -r; dx <= r + 0.01f; dx += r) {
            Draw(picture, ascii, x + dx + r * 0.6f, baselineY + dy + r * 0.8f, pixelHeight,
                 WithAlpha(shadow, shadow.a / 6), centred);
        }
    }
    Draw(picture, ascii, x, baselineY, pixelHeight, color, centred);
}

}  // namespace painter
