#pragma once

// The GPU copies of the textures in use, made on first use. A copy not used for a while is
// dropped, and one whose texture has changed address or size is made again.

#include "platform/files/texture.h"
#include "platform/render/gl/gl_name.h"

#include <cstdint>
#include <unordered_map>

namespace engine::gl {

class TextureCache {
public:
    TextureCache();

    // The GPU texture of `texture`; a white one for none.
    GLuint Get(const Texture* texture);
    GLuint white() const { return white_.get(); }
    // A soft round puff, the picture of particles without one of their own.
    GLuint puff() const { return puff_.get(); }
    // Samplers: repeating with mipmaps (meshes), clamped (screen pictures).
    GLuint repeatSampler() const { return repeat_.get(); }
    GLuint clampSampler() const { return clamp_.get(); }

    // Counts frames and drops copies that have not been used for some time.
    void EndFrame();

private:
    struct Entry {
        GlName name;
        const void* pixels = nullptr;
        int width = 0;
        int height = 0;
        std::uint64_t lastUse = 0;
    };

    static GlName Upload(int width, int height, const std::uint8_t* rgba);

    std::unordered_map<const Texture*, Entry> entries_;
    GlName white_;
    GlName puff_;
    GlName repeat_;
    GlName clamp_;
    std::uint64_t frame_ = 0;
};

}  // namespace engine::gl
