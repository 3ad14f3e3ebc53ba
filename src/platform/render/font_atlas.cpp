/*
 * Turns a font file into a texture of glyphs plus the metrics for laying out text. Get looks up a
 * process-wide cache keyed by file and clamped size, and has Bake fill it on a miss. Bake packs
 * the code points of kRanges into one square coverage image, growing it until they fit, then
 * copies boxes, texture coordinates and advances into the glyph table that Find reads.
 */
#include "platform/render/font_atlas.h"

#include <stb_rect_pack.h>
#include <stb_truetype.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <mutex>
#include <vector>

namespace engine {

namespace {

struct Range {
    int first;
    int count;
};

// First code point and count: {0x2010, 0x18} covers U+2010 to U+2027. U+FFFD has to stay listed,
// as Bake takes the fallback glyph from it.
constexpr Range kRanges[] = {{32, 95},    {160, 96},   {0x2010, 0x18},
                             {0x20AC, 1}, {0x2605, 2}, {0xFFFD, 1}};

std::vector<unsigned char> ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

std::string FontAtlas::DefaultFontFile() {
    return "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
}

std::shared_ptr<const FontAtlas> FontAtlas::Get(const std::string& fontFile, int pixelSize) {
    static std::mutex lock;
    static std::map<std::pair<std::string, int>, std::shared_ptr<const FontAtlas>> atlases;
    // Clamped before the key is made, so sizes 128 and 200 share one atlas.
    const int size = std::clamp(pixelSize, kMinSize, kMaxSize);
    // The lock is held during the bake, so two threads cannot bake the same key twice.
    const std::lock_guard<std::mutex> guard(lock);
    auto key = std::make_pair(fontFile, size);
    auto it = atlases.find(key);
    if (it == atlases.end()) {
        // A failed bake is stored as null too, so a bad file is not read again on each call.
        it = atlases.emplace(key, Bake(fontFile, size)).first;
    }
    return it->second;
}

std::shared_ptr<const FontAtlas> FontAtlas::Bake(const std::string& fontFile, int pixelSize) {
    const std::vector<unsigned char> data = ReadFile(fontFile);
    stbtt_fontinfo info;
    if (data.empty() ||
        !stbtt_InitFont(&info, data.data(), stbtt_GetFontOffsetForIndex(data.data(), 0))) {
        return nullptr;
    }
    int glyphCount = 0;
    for (const Range& r : kRanges) {
        glyphCount += r.count;
    }
    // Small sizes are sampled twice across for crisper stems.
    const int oversample = pixelSize < 28 ? 2 : 1;
    // A first guess at the side from rough glyph boxes: at 16 pixels, 219 glyphs of 18 by 26 need
    // 102,492 texels, so 128 doubles to 512.
    int side = 128;
    while (side * side < glyphCount * (pixelSize + 2) * (pixelSize * oversample * 3 / 4 + 2)) {
        side *= 2;
    }
    std::vector<stbtt_packedchar> packed(static_cast<std::size_t>(glyphCount));
    std::vector<unsigned char> coverage;
    // Each try starts on a blank, larger image. Leaving by break skips the doubling, so side still
    // matches coverage below.
    for (;; side *= 2) {
        coverage.assign(static_cast<std::size_t>(side) * side, 0);
        stbtt_pack_context context;
        if (!stbtt_PackBegin(&context, coverage.data(), side, side, 0, 1, nullptr)) {
            return nullptr;
        }
        stbtt_PackSetOversampling(&context, oversample, 1);
        std::vector<stbtt_pack_range> ranges;
        int offset = 0;
        for (const Range& r : kRanges) {
            stbtt_pack_range range{};
            range.font_size = static_cast<float>(pixelSize);
            range.first_unicode_codepoint_in_range = r.first;
            range.num_chars = r.count;
            range.chardata_for_range = packed.data() + offset;
            ranges.push_back(range);
            offset += r.count;
        }
        const bool fitted = stbtt_PackFontRanges(&context, data.data(), 0, ranges.data(),
                                                 static_cast<int>(ranges.size())) != 0;
        stbtt_PackEnd(&context);
        if (fitted || side >= 4096) {
            break;
        }
    }

    std::shared_ptr<FontAtlas> atlas(new FontAtlas());
    atlas->pixelSize_ = pixelSize;
    int ascent = 0, descent = 0, lineGap = 0;
    stbtt_GetFontVMetrics(&info, &ascent, &descent, &lineGap);
    const float scale = stbtt_ScaleForPixelHeight(&info, static_cast<float>(pixelSize));
    atlas->ascent_ = ascent * scale;
    // stb_truetype gives descent as a negative number below the baseline, so subtracting it adds
    // height.
    atlas->lineHeight_ = (ascent - descent + lineGap) * scale;

    const float texel = 1.0f / static_cast<float>(side);
    // Runs on across ranges in the order their slices of packed were handed out above.
    int index = 0;
    for (const Range& r : kRanges) {
        for (int i = 0; i < r.count; ++i, ++index) {
            const stbtt_packedchar& p = packed[static_cast<std::size_t>(index)];
            Glyph g;
            g.offsetMin = {p.xoff, p.yoff};
            g.offsetMax = {p.xoff2, p.yoff2};
            g.uvMin = {p.x0 * texel, p.y0 * texel};
            g.uvMax = {p.x1 * texel, p.y1 * texel};
            g.advance = p.xadvance;
            atlas->glyphs_[static_cast<char32_t>(r.first + i)] = g;
        }
    }
    atlas->missing_ = atlas->glyphs_[U'\uFFFD'];

    std::vector<std::uint8_t> rgba(coverage.size() * 4, 255);
    for (std::size_t i = 0; i < coverage.size(); ++i) {
        rgba[i * 4 + 3] = coverage[i];
    }
    atlas->texture_ = std::make_shared<Texture>(
        "font:" + fontFile + "@" + std::to_string(pixelSize), side, side, std::move(rgba));
    return atlas;
}

const Glyph& FontAtlas::Find(char32_t codePoint) const {
    auto it = glyphs_.find(codePoint);
    return it != glyphs_.end() ? it->second : missing_;
}

}  // namespace engine
