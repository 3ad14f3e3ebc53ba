#include "drawing.h"
#include "pictures.h"

#include <algorithm>

namespace painter {

void PaintIcon(Output& out) {
    constexpr int kSize = 256;
    Picture scene(kSize, kSize);
    const float horizon = 164;
    PaintSunsetSea(scene, horizon, 176);
    const Rgba silhouette{0.06f, 0.05f, 0.10f, 1};
    PaintWarshipSilhouette(scene, 14, horizon + 30, 190, silhouette);
    PaintPlaneSilhouette(scene, 150, 64, 64, -18, silhouette);
    // Tracer from the ship's gun towards the diving plane.
    FillPolygon(scene, Segment({96, horizon - 12}, {168, 80}, 2.5f),
                Solid(Rgba{1.0f, 0.85f, 0.45f, 0.85f}));
    FillPolygon(scene, Ellipse({176, 72}, 10, 9), Solid(Rgba{1.0f, 0.72f, 0.35f, 0.55f}));

    // The scene inside a rounded square, as desktops show application icons.
    Picture icon(kSize, kSize);
    FillPolygon(icon, RoundedRect(4, 4, kSize - 8, kSize - 8, 36), [&](float x, float y) {
        const int px = std::clamp(static_cast<int>(x), 0, kSize - 1);
        const int py = std::clamp(static_cast<int>(y), 0, kSize - 1);
        return scene.At(px, py);
    });
    out.Save("icon", icon);
}

}  // namespace painter
