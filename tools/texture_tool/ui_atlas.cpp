/*
 * Paints the user interface sprites from vector shapes and lettering, packs them into one picture
 * and writes a JSON table of where each landed. Small builder functions return a named picture
 * with its stretch borders; PaintUiAtlas collects them, orders them by height and lays them out in
 * rows. The position used to paste a sprite is the one written to the table, so picture and table
 * agree only when both come from the same run. The ribbons draw their text with the bold font held
 * by the output object, which must be loaded beforehand.
 */
#include "drawing.h"
#include "pictures.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <string>
#include <vector>

namespace painter {

namespace {

struct Sprite {
    std::string name;
    Picture picture;
    // Edges that keep their size when the sprite is stretched: left, top, right, bottom.
    int border[4] = {0, 0, 0, 0};
};

// Layers paint over one another in call order: a dark plate, the gradient face inset by 2 pixels
// so the plate shows as a rim, then a faint gloss on the upper part. The 14-pixel border exceeds
// the corner radius of 12, so stretching leaves the corners round; 68 by 12 pixels remain in the
// middle to stretch.
Sprite Button(const std::string& name, Rgba top, Rgba bottom) {
    Sprite s{name, Picture(96, 40), {14, 14, 14, 14}};
    FillPolygon(s.picture, RoundedRect(0, 0, 96, 40, 12), Solid(Rgba{0.02f, 0.03f, 0.06f, 0.85f}));
    FillPolygon(s.picture, RoundedRect(2, 2, 92, 36, 10),
                LinearGradient({0, 2}, top, {0, 38}, bottom));
    FillPolygon(s.picture, RoundedRect(6, 4, 84, 12, 6), Solid(Rgba{1, 1, 1, 0.16f}));
    return s;
}

// The frame is what stays visible of the larger shape: the inner one starts at 3 and is 90 wide,
// leaving 3 pixels on each side. The border of 24 must stay at least as large as the corner radius
// of 18.
Sprite Panel() {
    Sprite s{"panel", Picture(96, 96), {24, 24, 24, 24}};
    FillPolygon(s.picture, RoundedRect(0, 0, 96, 96, 18), Solid(Rgba{0.75f, 0.62f, 0.38f, 0.9f}));
    FillPolygon(s.picture, RoundedRect(3, 3, 90, 90, 15),
                LinearGradient({0, 0}, Rgba{0.07f, 0.10f, 0.18f, 0.92f}, {0, 96},
                               Rgba{0.03f, 0.05f, 0.10f, 0.92f}));
    return s;
}

// Border and corner radius are both 7, which leaves 2 of the 16 rows and 50 of the 64 columns to
// stretch. A larger radius needs a larger border.
Sprite Bar(const std::string& name, Rgba top, Rgba bottom) {
    Sprite s{name, Picture(64, 16), {7, 7, 7, 7}};
    FillPolygon(s.picture, RoundedRect(0, 0, 64, 16, 7),
                LinearGradient({0, 0}, top, {0, 16}, bottom));
    return s;
}

// Proportions follow the height: each end has a notch 0.3 of the height deep, and the text is half
// the height tall. At height 80 that gives 24-pixel notches, 40-pixel text and a baseline at 55.2.
// The text width is not measured here, so the caller picks a width that holds the text between the
// notches. The border stays zero, so no edge is kept from stretching.
Sprite Ribbon(const std::string& name, const std::string& text, int width, int height, Rgba color,
              const TextPainter& font) {
    Sprite s{name, Picture(width, height)};
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    FillPolygon(s.picture,
                {{0, h * 0.15f},
                 {w, h * 0.15f},
                 {w - h * 0.3f, h * 0.5f},
                 {w, h * 0.85f},
                 {0, h * 0.85f},
                 {h * 0.3f, h * 0.5f}},
                LinearGradient({0, 0}, color, {0, h}, Mix(color, Rgba{0, 0, 0, 1}, 0.45f)));
    FillPolygon(s.picture, Rectangle(h * 0.3f, h * 0.2f, w - h * 0.6f, 2),
                Solid(Rgba{1, 1, 1, 0.3f}));
    font.DrawWithShadow(s.picture, text, w / 2, h * 0.5f + h * 0.19f, h * 0.5f,
                        Rgba{1, 0.96f, 0.85f, 1}, Rgba{0, 0, 0, 0.8f}, true);
    return s;
}

// The drawing functions use fixed coordinates for a 64 by 64 canvas, so changing this size means
// reworking each of them.
Sprite Icon(const std::string& name, void (*draw)(Picture&)) {
    Sprite s{name, Picture(64, 64)};
    draw(s.picture);
    return s;
}

const Rgba kIcon{0.95f, 0.96f, 0.98f, 1};

void Speaker(Picture& p) {
    FillPolygon(p, {{10, 24}, {22, 24}, {36, 12}, {36, 52}, {22, 40}, {10, 40}}, Solid(kIcon));
}

void SoundOn(Picture& p) {
    Speaker(p);
    for (float r : {12.0f, 20.0f}) {
        // Each sound wave is one closed band: 13 points along the inner radius, then 13 back along
        // the outer one. The reversed second pass keeps the outline from crossing itself. Angles
        // run to 0.66 radians either side of horizontal, and the larger wave reaches x = 61.5,
        // just inside the canvas.
        std::vector<Point> arc;
        for (int i = -6; i <= 6; ++i) {
            const float a = i * 0.11f;
            arc.push_back({38 + std::cos(a) * r, 32 + std::sin(a) * r});
        }
        for (int i = 6; i >= -6; --i) {
            const float a = i * 0.11f;
            arc.push_back({38 + std::cos(a) * (r + 3.5f), 32 + std::sin(a) * (r + 3.5f)});
        }
        FillPolygon(p, arc, Solid(kIcon));
    }
}

void SoundOff(Picture& p) {
    Speaker(p);
    const Rgba red{1, 0.35f, 0.3f, 1};
    // The cross starts right of the speaker, whose shape ends at x = 36.
    FillPolygon(p, Segment({42, 22}, {58, 42}, 5), Solid(red));
    FillPolygon(p, Segment({58, 22}, {42, 42}, 5), Solid(red));
}

void Pause(Picture& p) {
    FillPolygon(p, RoundedRect(16, 12, 11, 40, 3), Solid(kIcon));
    FillPolygon(p, RoundedRect(37, 12, 11, 40, 3), Solid(kIcon));
}

void Play(Picture& p) {
    FillPolygon(p, {{20, 12}, {52, 32}, {20, 52}}, Solid(kIcon));
}

void Back(Picture& p) {
    FillPolygon(p, {{10, 32}, {32, 12}, {32, 24}, {54, 24}, {54, 40}, {32, 40}, {32, 52}},
                Solid(kIcon));
}

void Star(Picture& p) {
    std::vector<Point> star;
    for (int i = 0; i < 10; ++i) {
        // Ten points a fifth of pi apart, starting straight up; even ones are tips and odd ones
        // inner corners. The first lands at (32, 4), where the gradient begins.
        const float a = -1.5707963f + i * 0.6283185f;
        const float r = i % 2 == 0 ? 29.0f : 12.0f;
        star.push_back({32 + std::cos(a) * r, 33 + std::sin(a) * r});
    }
    FillPolygon(p, star,
                LinearGradient({0, 4}, Rgba{1, 0.93f, 0.5f, 1}, {0, 60}, Rgba{1, 0.62f, 0.15f, 1}));
}

void Lock(Picture& p) {
    FillRing(p, {32, 26}, 9, 15, Solid(kIcon));
    FillPolygon(p, Rectangle(14, 26, 36, 6), Solid(Rgba{0, 0, 0, 0}));
    // Painted after the ring, so the body covers its lower part and only the arch above y = 28
    // shows.
    FillPolygon(p, RoundedRect(12, 28, 40, 28, 5), Solid(kIcon));
    FillPolygon(p, Ellipse({32, 40}, 4, 4, 16), Solid(Rgba{0.2f, 0.2f, 0.25f, 1}));
}

void Ammo(Picture& p) {
    // Rounds are 9 wide and 14 apart, leaving gaps of 5; each tip's base sits on the top edge of
    // its case at y = 22.
    for (float x : {14.0f, 28.0f, 42.0f}) {
        FillPolygon(p, RoundedRect(x, 22, 9, 32, 2), Solid(Rgba{0.85f, 0.65f, 0.3f, 1}));
        FillPolygon(p, {{x, 22}, {x + 4.5f, 8}, {x + 9, 22}}, Solid(Rgba{0.9f, 0.85f, 0.8f, 1}));
    }
}

void Circle(Picture& p) {
    FillPolygon(p, Ellipse({32, 32}, 31, 31, 64), Solid(Rgba{1, 1, 1, 1}));
}

}  // namespace

void PaintUiAtlas(Output& out) {
    std::vector<Sprite> sprites;
    Sprite white{"white", Picture(8, 8, Rgba{1, 1, 1, 1}), {3, 3, 3, 3}};
    sprites.push_back(std::move(white));
    sprites.push_back(Button("button", Rgba{0.36f, 0.48f, 0.62f, 1}, Rgba{0.16f, 0.24f, 0.36f, 1}));
    sprites.push_back(
        Button("button_red", Rgba{0.82f, 0.32f, 0.24f, 1}, Rgba{0.50f, 0.12f, 0.10f, 1}));
    sprites.push_back(
        Button("button_green", Rgba{0.38f, 0.70f, 0.36f, 1}, Rgba{0.14f, 0.40f, 0.16f, 1}));
    sprites.push_back(
        Button("button_gold", Rgba{0.98f, 0.78f, 0.38f, 1}, Rgba{0.70f, 0.44f, 0.12f, 1}));
    sprites.push_back(Panel());
    sprites.push_back(
        Bar("bar_back", Rgba{0.05f, 0.07f, 0.10f, 0.85f}, Rgba{0.12f, 0.15f, 0.20f, 0.85f}));
    sprites.push_back(Bar("bar_fill", Rgba{1.0f, 0.65f, 0.35f, 1}, Rgba{0.85f, 0.22f, 0.12f, 1}));
    // A pale bar that a tint colours, for gauges whose colour tells a state.
    sprites.push_back(Bar("bar_fill_plain", Rgba{1, 1, 1, 1}, Rgba{0.62f, 0.62f, 0.62f, 1}));
    for (int level = 1; level <= 5; ++level) {
        sprites.push_back(Ribbon("Level" + std::to_string(level), "LEVEL " + std::to_string(level),
                                 256, 56, Rgba{0.62f, 0.16f, 0.12f, 1}, out.bold));
    }
    sprites.push_back(Ribbon("banner_complete", "MISSION COMPLETE", 512, 80,
                             Rgba{0.22f, 0.48f, 0.26f, 1}, out.bold));
    sprites.push_back(
        Ribbon("banner_failed", "MISSION FAILED", 512, 80, Rgba{0.62f, 0.14f, 0.12f, 1}, out.bold));
    sprites.push_back(
        Ribbon("logo", "PACIFIC GUNNER", 448, 72, Rgba{0.16f, 0.24f, 0.40f, 1}, out.bold));
    sprites.push_back(Icon("icon_sound_on", SoundOn));
    sprites.push_back(Icon("icon_sound_off", SoundOff));
    sprites.push_back(Icon("icon_pause", Pause));
    sprites.push_back(Icon("icon_play", Play));
    sprites.push_back(Icon("icon_back", Back));
    sprites.push_back(Icon("icon_star", Star));
    sprites.push_back(Icon("icon_lock", Lock));
    sprites.push_back(Icon("icon_ammo", Ammo));
    sprites.push_back(Icon("circle", Circle));

    // Shelves, tallest first.
    std::vector<Sprite*> order;
    // These pointers refer into the sprites vector, so nothing may be added to it from here on.
    for (Sprite& s : sprites) {
        order.push_back(&s);
    }
    // Stability keeps sprites of equal height in the order they were added, so the layout repeats
    // from run to run.
    std::stable_sort(order.begin(), order.end(), [](const Sprite* a, const Sprite* b) {
        return a->picture.height() > b->picture.height();
    });
    const int side = 1024, pad = 2;
    Picture atlas(side, side / 2);
    int x = pad, y = pad, shelf = 0;
    std::ofstream table(out.folder / "ui_atlas.json");
    table << "{\n  \"sprites\": {\n";
    bool first = true;
    for (Sprite* s : order) {
        const int w = s->picture.width(), h = s->picture.height();
        // Starts a new shelf when the sprite and its padding would pass the right edge. After the
        // panel and the first banner x is 614, and 614 + 512 + 2 exceeds 1024, so the second
        // banner goes to y = 2 + 96 + 2 = 100. With the present set the last shelf ends at row 362
        // of 512; additions must stay within that height.
        if (x + w + pad > side) {
            x = pad;
            y += shelf + pad;
            shelf = 0;
        }
        atlas.Paste(s->picture, x, y);
        // Names go into the JSON unescaped and serve as keys, so they must be unique and free of
        // quotes and backslashes. The comma precedes each entry but the first, which avoids a
        // trailing one.
        table << (first ? "" : ",\n") << "    \"" << s->name << "\": { \"rect\": [" << x << ", "
              << y << ", " << w << ", " << h << "], \"border\": [" << s->border[0] << ", "
              << s->border[1] << ", " << s->border[2] << ", " << s->border[3] << "] }";
        first = false;
        x += w + pad;
        shelf = std::max(shelf, h);
    }
    table << "\n  }\n}\n";
    // A failed open or write leaves the stream in a failed state, so one check after the writes
    // covers them. The picture is still saved in that case.
    if (!table) {
        out.failed = true;
    }
    out.Save("ui_atlas", atlas);
}

}  // namespace painter
