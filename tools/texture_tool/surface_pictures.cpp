/*
 * Paints five opaque 128 by 128 surfaces, each computed pixel by pixel from noise and saved at
 * once. Planks and plates add seams at fixed pixel steps; jungle, sand and rock just use the noise
 * to mix two colours. The last argument of Noise differs between them.
 */
#include "drawing.h"
#include "pictures.h"

#include <cmath>

namespace painter {

void PaintSurfacePictures(Output& out) {
    out.Save("deck_planks", Painted(128, 128, [](int x, int y) {
                 const int plank = y / 16;
                 // The offset per plank moves the grain along, so it does not run on across a
                 // seam.
                 const float grain = Noise(x * 0.02f + plank * 7.0f, y * 0.5f, 3, 61);
                 // The last term gives neighbouring planks slightly different tones: 0, 0.04,
                 // 0.08, 0.02, 0.06, then again from 0.
                 float v = 0.72f + 0.2f * grain + ((plank * 37) % 5) * 0.02f;
                 // A dark line every 16 rows parts the planks, and each plank has one butt joint,
                 // staggered by 45 pixels: at x = 0 on the first, 83 on the second, 38 on the
                 // third.
                 if (y % 16 == 0 || (x + plank * 45) % 128 == 0) {
                     v *= 0.55f;
                 }
                 return Rgba{v * 0.92f, v * 0.82f, v * 0.66f, 1};
             }));
    out.Save("hull_plates", Painted(128, 128, [](int x, int y) {
                 float v = 0.9f + 0.08f * Noise(x * 0.05f, y * 0.05f, 3, 71);
                 // Seams enclose plates 64 pixels wide and 32 high.
                 if (x % 64 == 0 || y % 32 == 0) {
                     v *= 0.8f;
                 }
                 return Rgba{v, v, v, 1};
             }));
    out.Save("island_jungle", Painted(128, 128, [](int x, int y) {
                 const float n = Noise(x * 0.06f, y * 0.06f, 5, 81);
                 return Mix(Rgba{0.10f, 0.26f, 0.10f, 1}, Rgba{0.32f, 0.52f, 0.20f, 1}, n);
             }));
    out.Save("island_sand", Painted(128, 128, [](int x, int y) {
                 const float n = Noise(x * 0.1f, y * 0.1f, 4, 91);
                 return Mix(Rgba{0.70f, 0.62f, 0.44f, 1}, Rgba{0.90f, 0.82f, 0.62f, 1}, n);
             }));
    out.Save("rock", Painted(128, 128, [](int x, int y) {
                 const float n = Noise(x * 0.05f, y * 0.09f, 5, 101);
                 return Mix(Rgba{0.28f, 0.26f, 0.25f, 1}, Rgba{0.55f, 0.52f, 0.48f, 1}, n);
             }));
}

}  // namespace painter
