#include "platform/render/gl/gl_renderer.h"

#include "platform/core/world.h"
#include "platform/render/blur_effect.h"
#include "platform/render/camera.h"
#include "platform/render/gl/frame_view.h"
#include "platform/render/glow_effect.h"
#include "platform/render/overlay_source.h"
#include "platform/render/sea_surface.h"

#include <cstring>

namespace engine::gl {

namespace {

template <class Effect>
const Effect* EnabledOn(const Camera* camera) {
    if (!camera) {
        return nullptr;
    }
    const Effect* effect = camera->object().GetComponent<Effect>();
    return effect && effect->enabled() ? effect : nullptr;
}

}  // namespace

GlRenderer::GlRenderer() = default;

void GlRenderer::Paint(World& world, int width, int height) {
    picture_.Resize(width, height);
    picture_.Bind();
    glDepthMask(GL_TRUE);
    glClearColor(0.02f, 0.02f, 0.04f, 1);
    glClearDepth(1.0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    const Camera* camera = Camera::Main(world);
    stats_ = {};
    if (camera) {
        const FrameView view = FrameView::Of(world, camera, width, height);
        meshes_.Paint(world, view, textures_);
        if (const SeaSurface* sea = SeaSurface::Of(world)) {
            sea_.Paint(*sea, view);
        }
        sky_.Paint(view);
        particles_.Paint(world, view, textures_);
        effects_.Apply(picture_, EnabledOn<BlurEffect>(camera), EnabledOn<GlowEffect>(camera));
        stats_.shapes = meshes_.drawnShapes();
        stats_.meshDrawCalls = meshes_.drawCalls();
        stats_.particles = particles_.drawnParticles();
    }

    canvas_.Clear();
    if (auto* source = world.FindSystem<OverlaySource>()) {
        source->FillOverlay(world, canvas_);
    }
    picture_.Bind();
    canvasPainter_.Paint(canvas_, width, height, textures_);
    stats_.overlayQuads = static_cast<int>(canvas_.quads().size());
    textures_.EndFrame();
}

void GlRenderer::Show(int windowWidth, int windowHeight) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, picture_.framebuffer());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glViewport(0, 0, windowWidth, windowHeight);
    glBlitFramebuffer(0, 0, picture_.width(), picture_.height(), 0, 0, windowWidth, windowHeight,
                      GL_COLOR_BUFFER_BIT, GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

bool GlRenderer::ReadPixels(std::vector<std::uint8_t>& rgba, int& width, int& height) {
    if (!picture_.framebuffer()) {
        return false;
    }
    width = picture_.width();
    height = picture_.height();
    std::vector<std::uint8_t> flipped(static_cast<std::size_t>(width) * height * 4);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, picture_.framebuffer());
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, flipped.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    rgba.resize(flipped.size());
    const std::size_t row = static_cast<std::size_t>(width) * 4;
    for (int y = 0; y < height; ++y) {
        std::memcpy(rgba.data() + static_cast<std::size_t>(y) * row,
                    flipped.data() + static_cast<std::size_t>(height - 1 - y) * row, row);
    }
    // The picture's alpha is a by-product of blending; a saved frame is opaque.
    for (std::size_t i = 3; i < rgba.size(); i += 4) {
        rgba[i] = 255;
    }
    return true;
}

}  // namespace engine::gl
