/*
 * Paints the particle sprites and hands each one to Output::Save. Round turns a pixel into its
 * distance from the centre and its angle, and a small lambda per sprite turns those into colour
 * and alpha. The lambdas keep no state, so the order of the sprites is free.
 */
#include "drawing.h"
#include "pictures.h"

#include <algorithm>
#include <cmath>

namespace painter {

namespace {

// A round picture whose colour and alpha come from the distance to the centre (0..1), the
// angle and the pixel.
template <class Shade>
Picture Round(int side, Shade shade) {
    return Painted(side, side, [&](int x, int y) {
        // The half pixel samples pixel centres: with side 128, x runs from -0.992 to 0.992. In the
        // corners the distance climbs to about 1.4, so a shade has to cope with values above 1.
        const float dx = (x + 0.5f) / side * 2 - 1, dy = (y + 0.5f) / side * 2 - 1;
        return shade(std::sqrt(dx * dx + dy * dy), std::atan2(dy, dx), x, y);
    });
}

}  // namespace

void PaintEffectPictures(Output& out) {
    out.Save("particle_smoke", Round(128, [](float r, float, int x, int y) {
                 const float n = Noise(x * 0.05f, y * 0.05f, 4, 31);
                 // Noise moves the edge of the puff: where n is 1 it ends at r = 0.95, where n is
                 // 0 already at 0.65. The clamp also keeps a negative base out of the pow below,
                 // which would give NaN.
                 const float a = std::clamp(1 - r * (1.05f + 0.5f * (1 - n)), 0.0f, 1.0f);
                 const float shade = 0.75f + 0.25f * n;
                 return Rgba{shade, shade, shade, std::pow(a, 1.3f) * (0.55f + 0.45f * n)};
             }));
    out.Save("particle_fire", Round(128, [](float r, float, int x, int y) {
                 const float n = Noise(x * 0.07f, y * 0.07f, 4, 41);
                 const float heat = std::clamp(1 - r * (1.1f + 0.6f * (1 - n)), 0.0f, 1.0f);
                 // Both ramps hold the same orange at heat 0.6, so no seam shows where they meet.
                 const Rgba c = heat > 0.6f ? Mix(Rgba{1, 0.72f, 0.25f, 1}, Rgba{1, 0.97f, 0.8f, 1},
                                                  (heat - 0.6f) / 0.4f)
                                            : Mix(Rgba{0.8f, 0.18f, 0.04f, 1},
                                                  Rgba{1, 0.72f, 0.25f, 1}, heat / 0.6f);
                 return WithAlpha(c, std::clamp(heat * 1.6f, 0.0f, 1.0f));
             }));
    out.Save("particle_spark", Round(32, [](float r, float, int, int) {
                 const float a = std::clamp(1 - r, 0.0f, 1.0f);
                 return Rgba{1, 0.9f + 0.1f * a, 0.7f + 0.3f * a, std::pow(a, 2.5f)};
             }));
    out.Save("particle_flash", Round(128, [](float r, float angle, int, int) {
                 // The cosine peaks in size six times a turn, and the power of 24 thins the peaks
                 // to rays: 10 degrees off a peak about 0.03 is left.
                 const float rays =
                     std::pow(std::abs(std::cos(angle * 3)), 24.0f) * std::max(0.0f, 1 - r);
                 const float core = std::pow(std::max(0.0f, 1 - r), 3.0f);
                 return Rgba{1, 0.85f, 0.55f, std::clamp(core + rays * 0.7f, 0.0f, 1.0f)};
             }));
    out.Save("particle_spray", Round(64, [](float r, float, int x, int y) {
                 const float drops = Noise(x * 0.35f, y * 0.35f, 2, 51);
                 const float a = std::clamp(1 - r, 0.0f, 1.0f);
                 return Rgba{
                     0.92f, 0.96f, 1,
                     std::clamp(a * (0.35f + std::max(0.0f, drops - 0.5f) * 2.5f), 0.0f, 1.0f)};
             }));
}

}  // namespace painter
