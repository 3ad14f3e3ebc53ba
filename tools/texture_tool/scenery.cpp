/*
 * Draws the scenery that the menu art and the icon share: a sunset over the sea and black-cut
 * shapes of a ship and a plane. PaintSunsetSea sets each pixel outright, so it has to run before
 * anything else on the same picture; the silhouettes are blended over what is there. Ship and
 * plane are given as fractions of one length or span, so they scale as a whole. Heights are
 * subtracted, since y grows downwards.
 */
#include "drawing.h"
#include "pictures.h"

#include <algorithm>
#include <cmath>

namespace painter {

void PaintSunsetSea(Picture& picture, float horizon, float sunX) {
    const int w = picture.width();
    const int h = picture.height();
    const Rgba zenith{0.07f, 0.09f, 0.26f, 1};
    const Rgba violet{0.36f, 0.20f, 0.42f, 1};
    const Rgba rose{0.93f, 0.42f, 0.32f, 1};
    const Rgba gold{1.0f, 0.76f, 0.38f, 1};
    // The sun's centre is 10 pixels above the horizon and its radius is 26, so the lowest 16
    // pixels of the disc fall on the water.
    const float sunY = horizon - 10;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const float fx = static_cast<float>(x), fy = static_cast<float>(y);
            Rgba c;
            if (fy < horizon) {
                const float t = fy / horizon;
                // Three ramps that meet in the same colour at 0.5 and 0.85. At t = 0.7 the sky is
                // 0.2 / 0.35 = 0.57 of the way from violet to rose.
                c = t < 0.5f    ? Mix(zenith, violet, t / 0.5f)
                    : t < 0.85f ? Mix(violet, rose, (t - 0.5f) / 0.35f)
                                : Mix(rose, gold, (t - 0.85f) / 0.15f);
                // Long clouds, lit from below by the low sun.
                const float n = Noise(fx * 0.006f, fy * 0.035f, 5, 7);
                // Noise above 0.52 becomes cloud. The second factor brings clouds in between t =
                // 0.15 and 0.65, and the third takes them out again between 0.845 and 0.97, so the
                // zenith and the horizon line stay clear.
                const float cover = std::clamp((n - 0.52f) * 3.5f, 0.0f, 1.0f) *
                                    std::clamp((t - 0.15f) * 2, 0.0f, 1.0f) *
                                    std::clamp((0.97f - t) * 8, 0.0f, 1.0f);
                // Clouds get warmer towards the horizon and towards the sun's column.
                const Rgba cloud = Mix(Rgba{0.30f, 0.16f, 0.30f, 1}, Rgba{1.0f, 0.62f, 0.42f, 1},
                                       std::pow(t, 2.0f) * (1 - std::abs(fx - sunX) / w));
                c = Mix(c, cloud, cover * 0.8f);
            } else {
                // The lower limit keeps the divisor from shrinking below one when the horizon
                // falls within the last row.
                const float t = (fy - horizon) / std::max(1.0f, h - horizon);
                // The power below 1 darkens the water quickly just under the horizon: at t = 0.1
                // it is already 0.28 of the way.
                c = Mix(Rgba{0.42f, 0.24f, 0.30f, 1}, Rgba{0.03f, 0.06f, 0.14f, 1},
                        std::pow(t, 0.55f));
                // Ripples catching the sky, and the glitter path under the sun.
                const float ripple = Noise(fx * 0.02f / (0.15f + t), fy * 0.45f, 3, 11);
                c = Mix(c, Rgba{0.55f, 0.32f, 0.40f, 1}, std::max(0.0f, ripple - 0.6f) * 1.2f);
                // The glitter path widens from 30 pixels at the horizon to 290 at the bottom.
                const float spread = 30 + t * 260;
                const float path = std::exp(-std::pow((fx - sunX) / spread, 2.0f));
                const float sparkle = Noise(fx * 0.09f / (0.2f + t), fy * 0.9f, 2, 5);
                // The threshold drops from 0.62 far from the path to 0.52 in its middle, so
                // sparkles are denser under the sun as well as brighter.
                if (sparkle > 0.62f - 0.1f * path) {
                    c = Mix(c, gold, path * std::min(1.0f, (sparkle - 0.5f) * 4) * (1 - t * 0.6f));
                }
            }
            // The warm halo of the sun.
            const float d = std::hypot(fx - sunX, (fy - sunY) * 1.6f);
            // A wide, soft falloff plus a narrow, bright one. The sum can push channels above 1,
            // which Picture stores as is and clamps when it makes bytes.
            const float glow = std::exp(-d / 120) * 0.55f + std::exp(-d / 30) * 0.4f;
            c.r += glow * 0.9f;
            c.g += glow * 0.55f;
            c.b += glow * 0.2f;
            picture.Set(x, y, c);
        }
    }
    // The sun, half sunk.
    FillPolygon(picture, Ellipse({sunX, sunY}, 26, 26), [&](float, float y) {
        return y > horizon
                   ? Rgba{1, 0.8f, 0.45f, 0.25f}
                   : Mix(Rgba{1, 0.97f, 0.8f, 1}, Rgba{1, 0.72f, 0.35f, 1}, (y - sunY + 26) / 52);
    });
}

// x is the stern at the waterline and the bow points right, overhanging to 1.02 lengths. Callers
// need to leave that room, and about 0.34 lengths above the waterline for the mast.
void PaintWarshipSilhouette(Picture& picture, float x, float waterline, float length, Rgba color) {
    const float L = length;
    const float deck = waterline - 0.055f * L;
    // Hull: a low stern, a raised forecastle and a raked bow.
    FillPolygon(picture,
                {{x, waterline},
                 {x - 0.01f * L, deck + 0.01f * L},
                 {x + 0.55f * L, deck},
                 {x + 0.56f * L, deck - 0.02f * L},
                 {x + 0.97f * L, deck - 0.035f * L},
                 {x + 1.02f * L, deck - 0.04f * L},
                 {x + 0.95f * L, waterline}},
                Solid(color));
    // Takes its span along the hull and its heights above the waterline as fractions of the
    // length; top has to be the larger height. The first call with a length of 420 gives a block
    // 92 wide and 21 high, with its top 42 above the water.
    const auto block = [&](float from, float to, float top, float bottom) {
        FillPolygon(
            picture,
            Rectangle(x + from * L, waterline - top * L, (to - from) * L, (top - bottom) * L),
            Solid(color));
    };
    // Superstructure, bridge and funnels.
    block(0.36f, 0.58f, 0.10f, 0.05f);
    // Each upper block starts 0.01 lengths below the top of the one beneath, so no gap opens
    // between them.
    block(0.44f, 0.56f, 0.15f, 0.09f);
    block(0.47f, 0.53f, 0.20f, 0.14f);
    FillPolygon(picture,
                {{x + 0.30f * L, deck},
                 {x + 0.33f * L, waterline - 0.17f * L},
                 {x + 0.37f * L, waterline - 0.17f * L},
                 {x + 0.35f * L, deck}},
                Solid(color));
    FillPolygon(picture,
                {{x + 0.22f * L, deck},
                 {x + 0.25f * L, waterline - 0.15f * L},
                 {x + 0.29f * L, waterline - 0.15f * L},
                 {x + 0.27f * L, deck}},
                Solid(color));
    // Masts.
    FillPolygon(picture,
                Segment({x + 0.50f * L, waterline - 0.2f * L},
                        {x + 0.50f * L, waterline - 0.34f * L}, 0.006f * L),
                Solid(color));
    FillPolygon(picture,
                Segment({x + 0.15f * L, deck}, {x + 0.15f * L, waterline - 0.24f * L}, 0.005f * L),
                Solid(color));
    FillPolygon(picture,
                Segment({x + 0.47f * L, waterline - 0.3f * L},
                        {x + 0.53f * L, waterline - 0.3f * L}, 0.004f * L),
                Solid(color));
    // Gun turrets fore and aft, barrels raised toward the sky.
    for (float at : {0.70f, 0.82f, 0.10f}) {
        // The two forward turrets stand on the raised forecastle and so sit 0.03 lengths higher
        // than the one at the stern.
        const float top = (at > 0.6f ? deck - 0.03f * L : deck) - 0.035f * L;
        FillPolygon(picture,
                    RoundedRect(x + (at - 0.04f) * L, top, 0.08f * L, 0.045f * L, 0.012f * L),
                    Solid(color));
        // Barrels point away from the middle of the ship: forward for 0.70 and 0.82, aft for 0.10.
        const float dir = at > 0.5f ? 1.0f : -1.0f;
        FillPolygon(picture,
                    Segment({x + at * L, top + 0.015f * L},
                            {x + (at + dir * 0.1f) * L, top - 0.03f * L}, 0.008f * L),
                    Solid(color));
    }
}

// Wings, body, fin and tailplane are laid out level around (x, y) and each is turned by bank about
// that same point, which keeps the parts together. A part added without the turn would come loose
// on a banked plane.
void PaintPlaneSilhouette(Picture& picture, float x, float y, float span, float bank, Rgba color) {
    const Point c{x, y};
    const float s = span;
    std::vector<Point> wings = {{x - 0.5f * s, y + 0.02f * s},  {x - 0.08f * s, y - 0.03f * s},
                                {x + 0.08f * s, y - 0.03f * s}, {x + 0.5f * s, y + 0.02f * s},
                                {x + 0.48f * s, y + 0.05f * s}, {x - 0.48f * s, y + 0.05f * s}};
    FillPolygon(picture, Rotated(wings, c, bank), Solid(color));
    FillPolygon(picture, Rotated(Ellipse(c, 0.09f * s, 0.07f * s, 24), c, bank), Solid(color));
    std::vector<Point> tail = {
        {x - 0.02f * s, y - 0.05f * s}, {x, y - 0.2f * s}, {x + 0.02f * s, y - 0.05f * s}};
    FillPolygon(picture, Rotated(tail, c, bank), Solid(color));
    FillPolygon(
        picture,
        Rotated(Segment({x - 0.16f * s, y - 0.02f * s}, {x + 0.16f * s, y - 0.02f * s}, 0.025f * s),
                c, bank),
        Solid(color));
}

}  // namespace painter
