#pragma once

// Draws a frame of a world with OpenGL: the main camera's view of meshes, sea, sky and
// particles with the camera's image effects, then the overlay source's canvas, into the window
// or into an offscreen picture (for saving). The 3D view may be drawn at a fraction of the
// screen's resolution and scaled up, which the software renderer needs for speed; the overlay
// is always drawn at full resolution. Needs a current OpenGL 3.3 context for its whole life.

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
class Camera;
class World;
}  // namespace engine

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

    // The fraction of the screen's width and height the 3D view is drawn at (0.25 to 1).
    void SetSceneScale(float scale);
    // Draws into the window's framebuffer (which must have a depth buffer).
    void PaintToWindow(World& world, int width, int height);
    // Draws into the offscreen picture and reads it back, RGBA rows from the top; false (and
    // logged) when the picture cannot be made or read.
    bool PaintToPixels(World& world, int width, int height, std::vector<std::uint8_t>& rgba);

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
    // Binds the framebuffer of the finished frame.
    void Paint(World& world, int width, int height, GLuint framebuffer);
    void PaintScene(World& world, const Camera& camera, int width, int height, GLuint framebuffer);

    RenderTarget scene_{true};
    RenderTarget picture_{true};
    float sceneScale_ = 1;
    FrameStats stats_;
};

}  // namespace engine::gl
