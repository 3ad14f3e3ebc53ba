#include "drawing.h"
#include "pictures.h"

#include <algorithm>

namespace painter {

namespace {

// The icon drawn at `size` pixels square; its shapes are laid out on a 256-pixel square.
Picture IconAt(int size) {
    const float s = static_cast<float>(size) / 256;
    Picture scene(size, size);
    const float horizon = 164 * s;
    PaintSunsetSea(scene, horizon, 176 * s);
    const Rgba silhouette{0.06f, 0.05f, 0.10f, 1};
    PaintWarshipSilhouette(scene, 14 * s, horizon + 30 * s, 190 * s, silhouette);
    PaintPlaneSilhouette(scene, 150 * s, 64 * s, 64 * s, -18, silhouette);
    // Tracer from the ship's gun towards the diving plane.
    FillPolygon(scene, Segment({96 * s, horizon - 12 * s}, {168 * s, 80 * s}, 2.5f * s),
                Solid(Rgba{1.0f, 0.85f, 0.45f, 0.85f}));
    FillPolygon(scene, Ellipse({176 * s, 72 * s}, 10 * s, 9 * s),
                Solid(Rgba{1.0f, 0.72f, 0.35f, 0.55f}));

    // The scene inside a rounded square, as desktops and phones show application icons.
    Picture icon(size, size);
    FillPolygon(icon, RoundedRect(4 * s, 4 * s, size - 8 * s, size - 8 * s, 36 * s),
                [&](float x, float y) {
                    const int px = std::clamp(static_cast<int>(x), 0, size - 1);
                    const int py = std::clamp(static_cast<int>(y), 0, size - 1);
                    return scene.At(px, py);
                });
    return icon;
}

}  // namespace

void PaintIcon(Output& out) {
    out.Save("icon", IconAt(256));
    // A web page's home-screen icons.
    out.Save("icon-192", IconAt(192));
    out.Save("icon-512", IconAt(512));
}

}  // namespace painter
