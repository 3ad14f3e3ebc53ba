#pragma once

// Paints the live particles of every effect as camera-facing squares: alpha-blended effects
// far to near, then additive ones, all fogged with distance.

#include "platform/render/gl/gl_name.h"
#include "platform/render/gl/shader_program.h"

#include <vector>

namespace engine {
class World;
class ParticleSource;
}  // namespace engine

namespace engine::gl {

struct FrameView;
class TextureCache;

class ParticlePainter {
public:
    ParticlePainter();
    void Paint(World& world, const FrameView& view, TextureCache& textures);
    int drawnParticles() const { return drawnParticles_; }

private:
    struct Vertex {
        float position[3];
        float uv[2];
        float color[4];
    };

    void AddSource(const ParticleSource& source, const FrameView& view);

    ShaderProgram program_;
    GlName vertexArray_;
    GlName vertices_;
    GlName indices_;
    std::size_t indexCapacity_ = 0;
    std::vector<Vertex> batch_;
    std::vector<std::pair<float, std::size_t>> order_;
    int drawnParticles_ = 0;
    // The frame's place between the last two ticks, for the particles' drawn positions.
    std::uint64_t tick_ = 0;
    float between_ = 0;
};

}  // namespace engine::gl
