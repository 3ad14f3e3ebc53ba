/*
 * Keeps a GPU copy for each texture, keyed by the texture's address, besides two built-in pictures
 * and two samplers. Get uploads on first use, or when the pixel address or size differs from the
 * stored one, and stamps the entry with the current frame. EndFrame advances that count and drops
 * entries by their stamp, so it belongs once at the end of each frame. Pixels are not compared:
 * new contents at the same address and size keep the old copy.
 */
#include "platform/render/gl/texture_cache.h"

#include <cmath>
#include <vector>

namespace engine::gl {

namespace {

// The sweep runs every 60 frames, so a copy goes between 601 and 660 frames after its last use.
constexpr std::uint64_t kIdleFrames = 600;

// White throughout, with alpha falling from the centre to 0 at the inscribed circle: halfway out,
// 0.75 to the power 1.6 is about 0.63, stored as 161. The test for r >= 1 also keeps pow from a
// negative base.
std::vector<std::uint8_t> PuffPixels(int side) {
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(side) * side * 4, 255);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const float dx = (x + 0.5f) / side * 2 - 1;
            const float dy = (y + 0.5f) / side * 2 - 1;
            const float r = std::sqrt(dx * dx + dy * dy);
            const float a = r >= 1 ? 0 : std::pow(1 - r * r, 1.6f);
            rgba[(static_cast<std::size_t>(y) * side + x) * 4 + 3] =
                static_cast<std::uint8_t>(std::lround(a * 255));
        }
    }
    return rgba;
}

GlName MakeSampler(GLint wrap, GLint minFilter) {
    GlName sampler(GlKind::Sampler);
    glSamplerParameteri(sampler.get(), GL_TEXTURE_WRAP_S, wrap);
    glSamplerParameteri(sampler.get(), GL_TEXTURE_WRAP_T, wrap);
    glSamplerParameteri(sampler.get(), GL_TEXTURE_MIN_FILTER, minFilter);
    glSamplerParameteri(sampler.get(), GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    return sampler;
}

}  // namespace

TextureCache::TextureCache() {
    const std::uint8_t white[4] = {255, 255, 255, 255};
    white_ = Upload(1, 1, white);
    const int side = 64;
    puff_ = Upload(side, side, PuffPixels(side).data());
    // One mipmap level per lookup: blending two levels costs the software renderer twice.
    repeat_ = MakeSampler(GL_REPEAT, GL_LINEAR_MIPMAP_NEAREST);
    clamp_ = MakeSampler(GL_CLAMP_TO_EDGE, GL_LINEAR_MIPMAP_NEAREST);
}

GlName TextureCache::Upload(int width, int height, const std::uint8_t* rgba) {
    GlName name(GlKind::Texture);
    glBindTexture(GL_TEXTURE_2D, name.get());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    // Both samplers read mipmaps, so even the 1 by 1 texture needs its full chain to be complete.
    glGenerateMipmap(GL_TEXTURE_2D);
    return name;
}

GLuint TextureCache::Get(const Texture* texture) {
    // Too few bytes for the stated size also gives white, since the upload would read past their
    // end.
    if (!texture || texture->width() <= 0 || texture->height() <= 0 ||
        texture->rgba().size() <
            static_cast<std::size_t>(texture->width()) * texture->height() * 4) {
        return white_.get();
    }
    // Creates an empty entry for a new texture; its missing name then forces the upload.
    Entry& entry = entries_[texture];
    if (!entry.name || entry.pixels != texture->rgba().data() || entry.width != texture->width() ||
        entry.height != texture->height()) {
        entry.name = Upload(texture->width(), texture->height(), texture->rgba().data());
        entry.pixels = texture->rgba().data();
        entry.width = texture->width();
        entry.height = texture->height();
    }
    entry.lastUse = frame_;
    return entry.name.get();
}

void TextureCache::EndFrame() {
    ++frame_;
    if (frame_ % 60 != 0) {
        return;
    }
    std::erase_if(entries_,
                  [&](const auto& item) { return frame_ - item.second.lastUse > kIdleFrames; });
}

}  // namespace engine::gl
