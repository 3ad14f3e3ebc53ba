#pragma once

// Paints the sea surface: a grid centred under the camera, fine near it and coarse toward the
// horizon, moved by the sea's swells, reflecting the sky with a glitter path under the sun.

#include "platform/render/gl/gl_name.h"
#include "platform/render/gl/shader_program.h"

namespace engine {
class SeaSurface;
}

namespace engine::gl {

struct FrameView;

class SeaPainter {
public:
    SeaPainter();
    // `cells`: the grid's cells across, from 8 up to the full detail.
    void Paint(const SeaSurface& sea, const FrameView& view, int cells);

private:
    void BuildGrid(int cells);

    ShaderProgram program_;
    GlName vertexArray_;
    GlName vertices_;
    GlName indices_;
    GLsizei indexCount_ = 0;
    int cells_ = 0;
};

}  // namespace engine::gl
