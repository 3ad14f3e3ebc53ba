#pragma once

// Paints the sky behind everything: the sunset gradient, the sun with its halo and streaks of
// cloud lit from the sun's side. The sky is baked into a cube of pictures whenever the sun or
// the atmosphere change, so a frame only looks it up.

#include "platform/render/gl/frame_view.h"
#include "platform/render/gl/gl_name.h"
#include "platform/render/gl/shader_program.h"

#include <optional>

namespace engine::gl {

class SkyPainter {
public:
    SkyPainter();
    // Bakes the cube if the sky has changed. Leaves no framebuffer bound.
    void Prepare(const FrameView& view);
    // Fills every pixel that nothing nearer has covered.
    void Paint(const FrameView& view);

private:
    ShaderProgram bake_;
    ShaderProgram program_;
    GlName vertexArray_;
    GlName cube_;
    GlName framebuffer_;
    std::optional<FrameView> baked_;
};

}  // namespace engine::gl
