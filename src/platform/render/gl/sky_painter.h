#pragma once

// Paints the sky behind everything: the sunset gradient, the sun with its halo and streaks of
// cloud lit from the sun's side.

#include "platform/render/gl/gl_name.h"
#include "platform/render/gl/shader_program.h"

namespace engine::gl {

struct FrameView;

class SkyPainter {
public:
    SkyPainter();
    // Fills every pixel that nothing nearer has covered.
    void Paint(const FrameView& view);

private:
    ShaderProgram program_;
    GlName vertexArray_;
};

}  // namespace engine::gl
