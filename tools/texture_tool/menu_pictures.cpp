/*
 * Paints the two menu backdrops and the title lettering, each in a picture of its own that goes to
 * the shared Output for saving. The work runs back to front: a ground is laid first and shapes are
 * filled over it, so the order of the calls decides what hides what. Positions are fixed pixels
 * with y growing downwards, so resizing a picture means moving its shapes too. The painters share
 * only the Output, with its two fonts and failure flag, and don't depend on each other's order.
 */
#include "drawing.h"
#include "pictures.h"

#include <algorithm>
#include <cmath>

namespace painter {

namespace {

void PaintMainMenu(Output& out) {
    Picture p(800, 480);
    const float horizon = 318;
    // The sea goes down first, as everything after it is laid over this ground. The islands stand
    // on the same horizon, so moving that value moves them along with the ship and its wake.
    PaintSunsetSea(p, horizon, 560);
    const Rgba silhouette{0.07f, 0.06f, 0.11f, 1};
    // Islands on the horizon.
    FillPolygon(p,
                {{600, horizon},
                 {640, horizon - 14},
                 {668, horizon - 22},
                 {700, horizon - 12},
                 {735, horizon - 8},
                 {760, horizon}},
                Solid(Rgba{0.16f, 0.09f, 0.16f, 1}));
    FillPolygon(p, {{20, horizon}, {60, horizon - 9}, {95, horizon - 5}, {130, horizon}},
                Solid(Rgba{0.18f, 0.10f, 0.17f, 1}));
    // The waterline lies 42 pixels below the horizon, at y 360, which sets the ship nearer than
    // the islands.
    PaintWarshipSilhouette(p, 110, horizon + 42, 420, silhouette);
    // A wake behind the ship.
    FillPolygon(p,
                {{60, horizon + 44}, {110, horizon + 40}, {120, horizon + 46}, {40, horizon + 52}},
                Solid(Rgba{0.9f, 0.7f, 0.6f, 0.18f}));
    // Fighters diving in, with their smoke trails.
    const struct {
        float x, y, span, bank;
    } planes[] = {{640, 120, 70, -18}, {710, 175, 48, -12}, {520, 80, 36, -25}, {300, 150, 30, 8}};
    // Each trail scales with its plane's span and rises to the right: for the first, from (654,
    // 113) to (822, 43), running out past the 800-pixel edge. It is filled before its plane so
    // that the silhouette covers the near end.
    for (const auto& plane : planes) {
        FillPolygon(
            p,
            Segment({plane.x + plane.span * 0.2f, plane.y - plane.span * 0.1f},
                    {plane.x + plane.span * 2.6f, plane.y - plane.span * 1.1f}, plane.span * 0.05f),
            Solid(Rgba{0.95f, 0.85f, 0.8f, 0.12f}));
        PaintPlaneSilhouette(p, plane.x, plane.y, plane.span, plane.bank, silhouette);
    }
    // Flak bursts.
    for (const auto& burst : {Point{430, 196}, Point{590, 212}, Point{250, 190}}) {
        FillPolygon(p, Ellipse(burst, 9, 8), Solid(Rgba{0.12f, 0.08f, 0.12f, 0.55f}));
        FillPolygon(p, Ellipse({burst.x + 3, burst.y - 2}, 4, 4),
                    Solid(Rgba{1, 0.75f, 0.4f, 0.6f}));
    }
    out.Save("mainmenuscreen", p);
}

// The game's title, drawn by the main menu over its picture: it goes with the main menu, so
// the panels that follow show only their own titles.
void PaintMenuTitle(Output& out) {
    // Starts fully transparent, so the menu picture shows between the letters.
    Picture p(600, 130);
    out.bold.DrawWithShadow(p, "PACIFIC GUNNER", 300, 66, 66, Rgba{1.0f, 0.93f, 0.78f, 1},
                            Rgba{0.05f, 0.02f, 0.08f, 0.9f}, true);
    FillPolygon(p, Rectangle(150, 82, 300, 2), Solid(Rgba{1.0f, 0.8f, 0.55f, 0.7f}));
    // The escape is the Latin-1 middle dot, one byte, not UTF-8. The space after it matters: a hex
    // digit straight behind would be read as part of the escape.
    out.regular.DrawWithShadow(p, "NAVAL AIR DEFENCE  \xB7  PACIFIC 1942", 300, 106, 20,
                               Rgba{1.0f, 0.86f, 0.7f, 1}, Rgba{0.05f, 0.02f, 0.08f, 0.8f}, true);
    out.Save("menutitle", p);
}

void PaintShopScreen(Output& out) {
    Picture p(800, 480);
    // A night chart of the islands.
    for (int y = 0; y < p.height(); ++y) {
        for (int x = 0; x < p.width(); ++x) {
            const float n = Noise(x * 0.01f, y * 0.01f, 4, 3);
            // Grows from 0 at the centre to about 1.1 in the corners; Mix clamps that to 1, so the
            // corners take the full dark colour.
            const float vignette = std::hypot((x - 400) / 480.0f, (y - 240) / 330.0f);
            Rgba c = Mix(Rgba{0.07f, 0.17f, 0.28f, 1}, Rgba{0.03f, 0.08f, 0.15f, 1}, vignette);
            // Noise of 0.4 or less gives a weight Mix clamps to 0 and leaves the water as it was;
            // 0.9 would give 0.3 of the lighter blue.
            c = Mix(c, Rgba{0.10f, 0.22f, 0.34f, 1}, (n - 0.4f) * 0.6f);
            p.Set(x, y, c);
        }
    }
    // The grid comes before the islands, so their opaque beaches cover it while the thin shoals
    // let it through.
    for (int gx = 0; gx <= 800; gx += 50) {
        FillPolygon(p, Rectangle(static_cast<float>(gx), 0, 1, 480),
                    Solid(Rgba{0.5f, 0.7f, 0.85f, 0.12f}));
    }
    for (int gy = 0; gy <= 480; gy += 50) {
        FillPolygon(p, Rectangle(0, static_cast<float>(gy), 800, 1),
                    Solid(Rgba{0.5f, 0.7f, 0.85f, 0.12f}));
    }
    // Islands: shoals, beaches and jungle.
    const struct {
        float x, y, r;
        unsigned seed;
    } islands[] = {{130, 360, 46, 1}, {660, 120, 58, 2}, {560, 390, 30, 3},
                   {250, 110, 24, 4}, {420, 250, 18, 5}, {720, 330, 22, 6}};
    for (const auto& island : islands) {
        // Samples the noise around a circle, so the outline's end meets its start without a seam.
        // The wobble doesn't depend on `scale`, so the three outlines of an island have one shape
        // and nest inside each other. Noise of 0.5 leaves the radius unchanged, and the 0.8
        // flattens the island vertically.
        const auto blob = [&](float scale) {
            std::vector<Point> outline;
            for (int i = 0; i < 48; ++i) {
                const float a = i / 48.0f * 6.2831853f;
                const float wobble = 0.7f + 0.6f * Noise(std::cos(a) * 1.5f + island.seed * 9.0f,
                                                         std::sin(a) * 1.5f, 3, island.seed);
                outline.push_back({island.x + std::cos(a) * island.r * scale * wobble,
                                   island.y + std::sin(a) * island.r * scale * wobble * 0.8f});
            }
            return outline;
        };
        FillPolygon(p, blob(1.35f), Solid(Rgba{0.25f, 0.5f, 0.55f, 0.35f}));
        FillPolygon(p, blob(1.0f), Solid(Rgba{0.78f, 0.70f, 0.48f, 1}));
        FillPolygon(p, blob(0.78f), [&](float x, float y) {
            return Mix(Rgba{0.22f, 0.42f, 0.20f, 1}, Rgba{0.12f, 0.28f, 0.14f, 1},
                       Noise(x * 0.08f, y * 0.08f, 3, island.seed));
        });
    }
    // The route of the five missions.
    const Point stops[] = {{110, 250}, {260, 300}, {390, 190}, {540, 260}, {690, 220}};
    // Five stops make four legs. The 5 is the length of `stops` and must follow it, or an added
    // stop gets a ring but no dots leading to it.
    for (int i = 0; i + 1 < 5; ++i) {
        const Point a = stops[i], b = stops[i + 1];
        // Eleven dots a leg, from 0.08 to 0.88 of the way. On the first leg, 158 pixels long, the
        // first dot's centre is 12.6 pixels out, just beyond the ring's outer radius of 12.
        for (float t = 0.08f; t < 0.92f; t += 0.08f) {
            const Point d{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
            FillPolygon(p, Ellipse(d, 2.5f, 2.5f, 12), Solid(Rgba{1.0f, 0.85f, 0.5f, 0.7f}));
        }
    }
    for (const Point& s : stops) {
        FillRing(p, s, 9, 12, Solid(Rgba{1.0f, 0.85f, 0.5f, 0.85f}));
    }
    // A compass rose.
    const Point rose{730, 420};
    FillRing(p, rose, 30, 32, Solid(Rgba{0.8f, 0.9f, 1, 0.5f}));
    // The triangle points up before it is turned, so the unrotated one is north and takes the warm
    // colour.
    for (int i = 0; i < 4; ++i) {
        FillPolygon(p,
                    Rotated({{rose.x, rose.y - 40}, {rose.x + 6, rose.y}, {rose.x - 6, rose.y}},
                            rose, i * 90.0f),
                    Solid(i == 0 ? Rgba{1, 0.6f, 0.4f, 0.9f} : Rgba{0.8f, 0.9f, 1, 0.6f}));
    }
    out.regular.Draw(p, "N", rose.x, rose.y - 44, 14, Rgba{1, 0.85f, 0.7f, 0.9f}, true);
    out.Save("shopscreen", p);
}

}  // namespace

void PaintMenuPictures(Output& out) {
    PaintMainMenu(out);
    PaintMenuTitle(out);
    PaintShopScreen(out);
}

}  // namespace painter
