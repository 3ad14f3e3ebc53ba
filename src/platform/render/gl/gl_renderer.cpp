/*
 * Runs a whole frame: the main camera's 3D view first, then the overlay canvas on top at full
 * size. The 3D view goes straight into the target framebuffer when it can, and otherwise into an
 * intermediate picture that is run through the effects and stretched onto the target. Painting to
 * the window and to pixels share the same path and differ only in the target; the pixel version
 * then reads it back. The painters keep state between calls, so their order within a frame
 * matters.
 */
#include "platform/render/gl/gl_renderer.h"

#include "platform/base/log.h"
#include "platform/core/world.h"
#include "platform/render/blur_effect.h"
#include "platform/render/camera.h"
#include "platform/render/draw_detail.h"
#include "platform/render/gl/frame_view.h"
#include "platform/render/glow_effect.h"
#include "platform/render/overlay_source.h"
#include "platform/render/sea_surface.h"

#include <algorithm>
#include <cstring>
#include <string>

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

void GlRenderer::SetSceneScale(float scale) {
    sceneScale_ = std::clamp(scale, 0.25f, 1.0f);
}

void GlRenderer::PaintScene(World& world, const Camera& camera, int width, int height,
                            GLuint framebuffer) {
    const FrameView view = FrameView::Of(world, &camera, width, height);
    sky_.Prepare(view);
    const BlurEffect* blur = EnabledOn<BlurEffect>(&camera);
    const GlowEffect* glow = EnabledOn<GlowEffect>(&camera);
    // Effects read the finished view and a smaller view is scaled up: both need a picture of
    // their own. Otherwise the view is drawn where the frame goes, saving a copy.
    const DrawDetail* detail = world.FindSystem<DrawDetail>();
    // The two scales multiply and the product is clamped again: 0.5 * 0.5 stays 0.25, while 0.25 *
    // 0.5 is raised to 0.25. Without a DrawDetail system only the renderer's own scale counts.
    const float scale = std::clamp(sceneScale_ * (detail ? detail->sceneScale : 1.0f), 0.25f, 1.0f);
    // A glow with zero intensity would add nothing, so it does not force the detour through
    // scene_.
    const bool direct = scale >= 1 && !blur && !(glow && glow->glowIntensity > 0);
    if (direct) {
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glViewport(0, 0, width, height);
    } else {
        scene_.Resize(std::max(1, static_cast<int>(width * scale)),
                      std::max(1, static_cast<int>(height * scale)));
        scene_.Bind();
    }
    // glClear leaves depth untouched while depth writes are masked, so they have to be on first.
    glDepthMask(GL_TRUE);
    // The sky covers every pixel that nothing else does.
    glClear(GL_DEPTH_BUFFER_BIT);
    // This call also gathers the see-through shapes that PaintTransparent draws later, so it must
    // come first in each frame. Opaque shapes precede the sky, which fills what they leave, and
    // blended things follow once there is a background to blend with.
    meshes_.Paint(world, view, textures_);
    if (const SeaSurface* sea = SeaSurface::Of(world)) {
        sea_.Paint(*sea, view, detail ? detail->seaCells : DrawDetail::kFullSeaCells);
    }
    sky_.Paint(view);
    meshes_.PaintTransparent(view, textures_);
    particles_.Paint(world, view, textures_);
    if (!direct) {
        effects_.Apply(scene_, blur, glow);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, scene_.framebuffer());
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
        // The two sizes may differ, so the blit does the scaling: a 640 x 360 scene is stretched
        // over a 1280 x 720 frame.
        glBlitFramebuffer(0, 0, scene_.width(), scene_.height(), 0, 0, width, height,
                          GL_COLOR_BUFFER_BIT, GL_LINEAR);
    }
    stats_.shapes = meshes_.drawnShapes();
    stats_.meshDrawCalls = meshes_.drawCalls();
    stats_.particles = particles_.drawnParticles();
}

void GlRenderer::Paint(World& world, int width, int height, GLuint framebuffer) {
    // Without a camera the scene is skipped, and its counts must read zero rather than those of an
    // earlier frame.
    stats_ = {};
    const Camera* camera = Camera::Main(world);
    if (camera) {
        PaintScene(world, *camera, width, height, framebuffer);
    }
    // PaintScene may leave another framebuffer and a smaller viewport bound, so both are set again
    // for the overlay.
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, width, height);
    if (!camera) {
        glClearColor(0.02f, 0.02f, 0.04f, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    canvas_.Clear();
    if (auto* source = world.FindSystem<OverlaySource>()) {
        source->FillOverlay(world, canvas_);
    }
    canvasPainter_.Paint(canvas_, width, height, textures_);
    stats_.overlayQuads = static_cast<int>(canvas_.quads().size());
    textures_.EndFrame();
}

void GlRenderer::PaintToWindow(World& world, int width, int height) {
    Paint(world, width, height, 0);
}

bool GlRenderer::PaintToPixels(World& world, int width, int height,
                               std::vector<std::uint8_t>& rgba) {
    // The size is checked before the picture is touched. On this and the later failure the
    // caller's vector is left as it was, since it is resized only after a good read.
    if (width <= 0 || height <= 0 || !picture_.Resize(width, height)) {
        return false;
    }
    Paint(world, width, height, picture_.framebuffer());
    while (glGetError() != GL_NO_ERROR) {
        // Earlier errors belong to the painting; only the read's own make it fail.
    }
    std::vector<std::uint8_t> flipped(static_cast<std::size_t>(width) * height * 4);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, picture_.framebuffer());
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, flipped.data());
    const GLenum readError = glGetError();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (readError != GL_NO_ERROR) {
        Log::Error("The frame could not be read back (OpenGL error " + std::to_string(readError) +
                   ")");
        return false;
    }
    rgba.resize(flipped.size());
    const std::size_t row = static_cast<std::size_t>(width) * 4;
    // OpenGL returns the bottom row first, so the rows are copied in reverse: at height 3, output
    // row 0 comes from row 2.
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
