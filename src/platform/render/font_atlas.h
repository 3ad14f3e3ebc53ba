#pragma once

// The glyphs of one typeface at one pixel size, rasterised once into a texture (white, with
// coverage in alpha): Latin-1, the typographic quotes and dashes, the euro sign, the
// black and white stars and U+FFFD.
// Atlases are shared for the whole process.

#include "platform/base/math.h"
#include "platform/files/texture.h"

#include <memory>
#include <string>
#include <unordered_map>

namespace engine {

struct Glyph {
    // The glyph's box relative to the pen on the baseline, pixels, y down.
    Vec2 offsetMin{0};
    Vec2 offsetMax{0};
    Vec2 uvMin{0};
    Vec2 uvMax{0};
    float advance = 0;
};

class FontAtlas {
public:
    static constexpr int kMinSize = 4;
    static constexpr int kMaxSize = 128;

    // The atlas of `fontFile` at `pixelSize` (clamped to the limits); none when the file
    // cannot be read as a font.
    static std::shared_ptr<const FontAtlas> Get(const std::string& fontFile, int pixelSize);
    // The game's typeface, DejaVu Sans.
    static std::string DefaultFontFile();

    int pixelSize() const { return pixelSize_; }
    float ascent() const { return ascent_; }
    float lineHeight() const { return lineHeight_; }
    const std::shared_ptr<const Texture>& texture() const { return texture_; }
    // The glyph of a code point; the replacement glyph for one the atlas lacks.
    const Glyph& Find(char32_t codePoint) const;

private:
    FontAtlas() = default;
    static std::shared_ptr<const FontAtlas> Bake(const std::string& fontFile, int pixelSize);

    int pixelSize_ = 0;
    float ascent_ = 0;
    float lineHeight_ = 0;
    std::shared_ptr<const Texture> texture_;
    std::unordered_map<char32_t, Glyph> glyphs_;
    Glyph missing_;
};

}  // namespace engine
