#include "drawing.h"
#include "pictures.h"

#include <algorithm>
#include <cmath>

namespace painter {

namespace {

void PaintBars(Output& out) {
    Picture back(64, 8, Rgba{0.05f, 0.02f, 0.02f, 0.9f});
    // Inset by one pixel on each side, which leaves the darker base showing as a rim.
    FillPolygon(back, Rectangle(1, 1, 62, 6), Solid(Rgba{0.28f, 0.05f, 0.04f, 0.85f}));
    out.Save("healthbar_back", back);

    Picture fill(64, 8);
    FillPolygon(
        fill, Rectangle(0, 0, 64, 8),
        LinearGradient({0, 0}, Rgba{0.55f, 1.0f, 0.45f, 1}, {0, 8}, Rgba{0.1f, 0.62f, 0.12f, 1}));
    out.Save("healthbar_fill", fill);

    // The player's wide bar, in the HUD's corner.
    Picture hudBack(256, 24);
    FillPolygon(hudBack, RoundedRect(0, 0, 256, 24, 8), Solid(Rgba{0.02f, 0.04f, 0.08f, 0.75f}));
    // The fill picture below uses this same inset rectangle, so with both drawn at the same place
    // and size the two pixels of rim stay visible around it. Change them together.
    FillPolygon(hudBack, RoundedRect(2, 2, 252, 20, 7), Solid(Rgba{0.12f, 0.16f, 0.22f, 0.8f}));
    out.Save("hud_bar_back", hudBack);
    Picture hudFill(256, 24);
    FillPolygon(
        hudFill, RoundedRect(2, 2, 252, 20, 7),
        LinearGradient({0, 2}, Rgba{1.0f, 0.62f, 0.35f, 1}, {0, 22}, Rgba{0.85f, 0.22f, 0.12f, 1}));
    // A faint white strip over the upper half, laid on the gradient as a gloss.
    FillPolygon(hudFill, RoundedRect(6, 4, 244, 6, 3), Solid(Rgba{1, 1, 1, 0.25f}));
    out.Save("hud_bar_fill", hudFill);
}

void PaintDamageFlash(Output& out) {
    Picture p(256, 256);
    for (int y = 0; y < 256; ++y) {
        for (int x = 0; x < 256; ++x) {
            const float dx = (x + 0.5f) / 128 - 1, dy = (y + 0.5f) / 128 - 1;
            const float r = std::sqrt(dx * dx + dy * dy);
            // A frame along the screen's edge and clear everywhere inside it: the flash deepens
            // with every hit, and however deep it grows the view stays in sight.
            const float edge = std::max(std::abs(dx), std::abs(dy));
            // The ramp from 0.93 to 1 is 0.07 of the 128-pixel half side, so the frame is about 9
            // pixels wide. At edge 0.965 it has reached half its strength.
            const float a = 0.85f * std::clamp((edge - 0.93f) / 0.07f, 0.0f, 1.0f) *
                            std::clamp(r / 0.9f, 0.0f, 1.0f);
            const float streak = 0.85f + 0.15f * Noise(std::atan2(dy, dx) * 4, r * 3, 3, 21);
            p.Set(x, y, Rgba{1.0f, 0.25f, 0.2f, a * streak});
        }
    }
    out.Save("damage_flash", p);
}

void PaintCrosshair(Output& out) {
    Picture p(64, 64);
    const Point c{32, 32};
    const Rgba line{0.95f, 1.0f, 0.9f, 0.95f};
    const Rgba edge{0, 0, 0, 0.45f};
    // The dark ring reaches one pixel further in and out than the pale one, which leaves an
    // outline on both sides.
    FillRing(p, c, 17, 21, Solid(edge));
    FillRing(p, c, 18, 20, Solid(line));
    for (int i = 0; i < 4; ++i) {
        // The bar is centred on x = 32, so quarter turns about the centre give four matching
        // ticks. It spans 16 to 29 pixels from the centre and so crosses the ring.
        FillPolygon(p, Rotated(Rectangle(30.5f, 3, 3, 13), c, i * 90.0f), Solid(edge));
        FillPolygon(p, Rotated(Rectangle(31, 4, 2, 11), c, i * 90.0f), Solid(line));
    }
    FillPolygon(p, Ellipse(c, 2.5f, 2.5f, 16), Solid(Rgba{1, 0.35f, 0.25f, 1}));
    out.Save("crosshair", p);
}

// The gun sight, drawn as tall as the screen: clear inside the tube's rim, dark beyond it, with
// a glowing reticle (a ring, a cross broken at the centre, ticks and a centre dot) that reads on
// bright sky and dark sea alike.
void PaintGunSight(Output& out) {
    constexpr int kSize = 512;
    const float c = kSize * 0.5f;
    Picture p = Painted(kSize, kSize, [c](int x, int y) {
        const float r = std::hypot(x + 0.5f - c, y + 0.5f - c) / c;
        // The tube's inside darkens a little toward its rim, then the rim closes it.
        const float rim = std::clamp((r - 0.9f) / 0.07f, 0.0f, 1.0f);
        return Rgba{0.02f, 0.025f, 0.03f, std::max(0.62f * rim, 0.12f * r * r)};
    });
    const Point m{c, c};
    const Rgba glow{1.0f, 0.58f, 0.28f, 0.9f};
    const Rgba edge{0, 0, 0, 0.5f};
    FillRing(p, m, 0.55f * c - 2.5f, 0.55f * c + 2.5f, Solid(edge));
    FillRing(p, m, 0.55f * c - 1.2f, 0.55f * c + 1.2f, Solid(glow));
    for (int i = 0; i < 4; ++i) {
        // Each arm runs from the centre's gap to the inner rim, a tick across it on the ring.
        FillPolygon(p, Rotated(Rectangle(c - 2.5f, c * 0.1f, 5, c * 0.78f), m, i * 90.0f),
                    Solid(edge));
        FillPolygon(p,
                    Rotated(Rectangle(c - 1.2f, c * 0.1f + 1, 2.4f, c * 0.78f - 2), m, i * 90.0f),
                    Solid(glow));
        FillPolygon(p, Rotated(Rectangle(c - 12, c * 0.45f - 1.2f, 24, 2.4f), m, i * 90.0f),
                    Solid(glow));
    }
    FillPolygon(p, Ellipse(m, 4.5f, 4.5f, 20), Solid(edge));
    FillPolygon(p, Ellipse(m, 3, 3, 16), Solid(Rgba{1, 0.4f, 0.25f, 1}));
    out.Save("gun_sight", p);
}

// The scope is drawn over the blips, so its face lets them shine through. It turns with the
// map, so it has no direction of its own; the view's wedge is on the compass, which points
// where the gun looks.
void PaintRadar(Output& out) {
    Picture scope(256, 256);
    const Point c{128, 128};
    FillPolygon(
        scope, Ellipse(c, 126, 126, 128),
        RadialGradient(c, 126, Rgba{0.05f, 0.30f, 0.16f, 0.3f}, Rgba{0.02f, 0.14f, 0.08f, 0.5f}));
    // Range rings at 400, 800 and 1200 units for the levels' radar (164 pixels, 17 units a
    // pixel: 1394 units to the rim).
    for (float r : {36.2f, 72.3f, 108.5f}) {
        FillRing(scope, c, r - 0.7f, r + 0.7f, Solid(Rgba{0.4f, 1.0f, 0.55f, 0.35f}));
    }
    FillPolygon(scope, Rectangle(127.3f, 6, 1.4f, 244), Solid(Rgba{0.4f, 1.0f, 0.55f, 0.3f}));
    FillPolygon(scope, Rectangle(6, 127.3f, 244, 1.4f), Solid(Rgba{0.4f, 1.0f, 0.55f, 0.3f}));
    FillRing(scope, c, 122, 127, Solid(Rgba{0.55f, 0.62f, 0.6f, 0.95f}));
    FillRing(scope, c, 121, 122.5f, Solid(Rgba{0.1f, 0.12f, 0.12f, 0.9f}));
    out.Save("radar_background", scope);

    Picture blip(16, 16);
    FillPolygon(blip, Ellipse({8, 8}, 7.5f, 7.5f, 24),
                RadialGradient({8, 8}, 7.5f, Rgba{1, 0.4f, 0.3f, 0.9f}, Rgba{1, 0.2f, 0.1f, 0}));
    FillPolygon(blip, Ellipse({8, 8}, 3.2f, 3.2f, 16), Solid(Rgba{1, 0.85f, 0.7f, 1}));
    out.Save("radar_blip", blip);

    Picture friendly(16, 16);
    FillPolygon(friendly, Ellipse({8, 8}, 7.5f, 7.5f, 24),
                RadialGradient({8, 8}, 7.5f, Rgba{0.4f, 0.8f, 1, 0.9f}, Rgba{0.2f, 0.5f, 1, 0}));
    FillPolygon(friendly, Ellipse({8, 8}, 3.2f, 3.2f, 16), Solid(Rgba{0.8f, 0.95f, 1, 1}));
    out.Save("radar_blip_friend", friendly);

    // White twins of the blip and the compass, for a tint to colour them as the marker colours ask.
    Picture white(16, 16);
    FillPolygon(white, Ellipse({8, 8}, 7.5f, 7.5f, 24),
                RadialGradient({8, 8}, 7.5f, Rgba{1, 1, 1, 0.9f}, Rgba{1, 1, 1, 0}));
    FillPolygon(white, Ellipse({8, 8}, 3.2f, 3.2f, 16), Solid(Rgba{1, 1, 1, 1}));
    out.Save("radar_blip_white", white);

    // The field of the view (about 80 degrees, as wide as the screen shows) and the gun's mark
    // at its apex, both pointing up.
    const Point m{64, 64};
    std::vector<Point> view{m};
    for (int i = 0; i <= 16; ++i) {
        const float a = (-90.0f - 40.0f + i * 5.0f) * 3.14159265f / 180;
        view.push_back({m.x + std::cos(a) * 62, m.y + std::sin(a) * 62});
    }
    const auto paintCompass = [&](const std::string& name, Rgba wedge, Rgba mark) {
        Picture compass(128, 128);
        FillPolygon(compass, view,
                    RadialGradient(m, 62, wedge, Rgba{wedge.r, wedge.g, wedge.b, 0.04f}));
        FillPolygon(compass, {{64, 49}, {72, 70}, {64, 65}, {56, 70}}, Solid(Rgba{0, 0, 0, 0.6f}));
        FillPolygon(compass, {{64, 52}, {70, 68}, {64, 63.5f}, {58, 68}}, Solid(mark));
        out.Save(name, compass);
    };
    paintCompass("radar_compass", Rgba{0.7f, 1, 0.75f, 0.32f}, Rgba{1, 0.85f, 0.45f, 0.95f});
    paintCompass("radar_compass_white", Rgba{1, 1, 1, 0.32f}, Rgba{1, 1, 1, 0.95f});
}

// The aim aids' marks, white over a dark edge so a tint colours them and they read on sky and sea.
void PaintAimMarks(Output& out) {
    const Rgba white{1, 1, 1, 1};
    const Rgba edge{0, 0, 0, 0.55f};

    Picture arrow(32, 32);
    FillPolygon(arrow, {{16, 1}, {31, 27}, {16, 21}, {1, 27}}, Solid(edge));
    FillPolygon(arrow, {{16, 4}, {28, 25}, {16, 19.5f}, {4, 25}}, Solid(white));
    out.Save("aim_arrow", arrow);

    // A thin open ring: the aircraft it leads often sits inside it and must show through.
    Picture lead(32, 32);
    const Point c{16, 16};
    FillRing(lead, c, 12, 15, Solid(edge));
    FillRing(lead, c, 12.8f, 14.2f, Solid(white));
    out.Save("aim_lead", lead);

    // Four short strokes on the diagonals, clear of the crosshair's ring.
    Picture hit(64, 64);
    const Point m{32, 32};
    for (int i = 0; i < 4; ++i) {
        FillPolygon(hit, Rotated(Rectangle(29.5f, 1, 5, 13), m, 45.0f + i * 90.0f), Solid(edge));
        FillPolygon(hit, Rotated(Rectangle(30.5f, 2, 3, 11), m, 45.0f + i * 90.0f), Solid(white));
    }
    out.Save("aim_hit", hit);
}

}  // namespace

void PaintHudPictures(Output& out) {
    PaintAimMarks(out);
    PaintBars(out);
    PaintDamageFlash(out);
    PaintCrosshair(out);
    PaintGunSight(out);
    PaintRadar(out);
}

}  // namespace painter
