#pragma once

// The full-screen effects of the main camera, applied to the finished 3D picture: a blur that
// replaces the view with a softened copy, and a glow that adds a blurred copy of the bright
// parts on top.

#include "platform/render/gl/gl_name.h"
#include "platform/render/gl/render_target.h"
#include "platform/render/gl/shader_program.h"

namespace engine {
class BlurEffect;
class GlowEffect;
}  // namespace engine

namespace engine::gl {

class EffectPainter {
public:
    EffectPainter();
    // `scene` is read and drawn over; either effect may be none.
    void Apply(RenderTarget& scene, const BlurEffect* blur, const GlowEffect* glow);

private:
    void Blur(int iterations, float spread);
    void DrawFullScreen();

    ShaderProgram copy_;
    ShaderProgram blur_;
    GlName vertexArray_;
    RenderTarget half_{false};
    RenderTarget halfSpare_{false};
};

}  // namespace engine::gl
