#pragma once

// Draws a frame of a world with OpenGL into an offscreen picture of the screen's size: the
// main camera's view of meshes, sea, sky and particles, the camera's image effects, then the
// overlay source's canvas. The picture stays until the next frame, for showing and saving.
// Needs a current OpenGL 3.3 context for its whole life.

#include "platform/render/canvas.h"
#include "platform/render/gl/canvas_painter.h"
#include "platform/render/gl/effect_painter.h"
#include "platform/render/gl/mesh_painter.h"
#include "platform/render/gl/particle_painter.h"
#include "platform/render/gl/render_target.h"
#include "platform/render/gl/sea_painter.h"
#include "platform/render/gl/sky_painter.h"
#include "platform/render/gl/texture_cache.h"

#include <cstdint>
#include <vector>

namespace engine {
class World;
}

namespace engine::gl {

struct FrameStats {
    int shapes = 0;
    int meshDrawCalls = 0;
    int particles = 0;
    int overlayQuads = 0;
};

class GlRenderer {
public:
    GlRenderer();

    void Paint(World& world, int width, int height);
    // Copies the picture to the window's own framebuffer, scaled to its size.
    void Show(int windowWidth, int windowHeight);
    // The last picture, RGBA rows from the top.
    bool ReadPixels(std::vector<std::uint8_t>& rgba, int& width, int& height);

    const FrameStats& stats() const { return stats_; }

private:
    TextureCache textures_;
    MeshPainter meshes_;
    SeaPainter sea_;
    SkyPainter sky_;
    ParticlePainter particles_;
    EffectPainter effects_;
    CanvasPainter canvasPainter_;
    Canvas canvas_;
    RenderTarget picture_{true};
    FrameStats stats_;
};

}  // namespace engine::gl
