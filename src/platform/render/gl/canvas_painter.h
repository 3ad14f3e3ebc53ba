#pragma once

// Paints a canvas's quads in order over the current picture, alpha-blended; runs of quads with
// the same texture go in one call.

#include "platform/render/gl/gl_name.h"
#include "platform/render/gl/shader_program.h"

#include <vector>

namespace engine {
class Canvas;
}

namespace engine::gl {

class TextureCache;

class CanvasPainter {
public:
    CanvasPainter();
    void Paint(const Canvas& canvas, int width, int height, TextureCache& textures);

private:
    struct Vertex {
        float position[2];
        float uv[2];
        float color[4];
    };

    ShaderProgram program_;
    GlName vertexArray_;
    GlName vertices_;
    std::vector<Vertex> batch_;
};

}  // namespace engine::gl
