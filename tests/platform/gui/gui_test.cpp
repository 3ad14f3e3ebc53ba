/*
 * Exercises the GUI step from recorded commands to painted quads. The GuiStep tests give a
 * behaviour a drawing callback, step a frame and read the draw list, where each command keeps the
 * rectangle as passed, together with the tint and matrix in force at that moment. Painting comes
 * later, when FillOverlay or PaintCommand turns commands into canvas quads. The list is rebuilt
 * with each step, so what a test reads belongs to its latest frame.
 */
#include "platform/gui/gui.h"
#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/gui/draw_list_painter.h"
#include "platform/render/canvas.h"

#include <gtest/gtest.h>

#include <functional>

using namespace engine;

namespace {

constexpr float kDt = 1.0f / 60.0f;

// A behaviour whose GUI step is whatever the test says.
class Painter : public Behaviour {
public:
    std::function<void(Gui&)> draw;

protected:
    void OnGui() override {
        if (draw) {
            draw(Gui::Of(world()));
        }
    }
};

class GuiStep : public ::testing::Test {
protected:
    // The callback runs later, inside Frame(), so what it captures by reference must live until
    // the last frame is stepped.
    Painter& AddPainter(std::function<void(Gui&)> draw) {
        Painter& p = world.CreateObject("painter").AddComponent<Painter>();
        p.draw = std::move(draw);
        return p;
    }
    // The result refers to the Gui's own list rather than a snapshot; read it before stepping
    // another frame.
    const DrawList& Frame() {
        world.StepFrame(kDt);
        return Gui::Of(world).drawList();
    }

    World world;
    // 2 x 2 pixels of 4 bytes make the 16 bytes, all 255: opaque white.
    Texture picture{"picture", 2, 2, std::vector<std::uint8_t>(16, 255)};
};

TEST_F(GuiStep, RecordsPicturesAndTextsInOrderWithTheirRectangles) {
    GuiStyle style = GuiStyle::Label();
    style.alignment = TextAnchor::MiddleCenter;
    style.fontSize = 22;
    AddPainter([&](Gui& gui) {
        gui.DrawTexture({10, 20, 30, 3}, picture);
        gui.Label({200, 150, 400, 180}, "Level cleared", style);
        gui.DrawRect({0, 0, 5, 5}, {1, 0, 0, 0.5f});
    });
    const DrawList& list = Frame();
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].kind, DrawKind::Texture);
    EXPECT_EQ(list[0].texture, &picture);
    EXPECT_EQ(list[0].rect, (Rect{10, 20, 30, 3}));
    EXPECT_EQ(list[1].kind, DrawKind::Text);
    EXPECT_EQ(list[1].text, "Level cleared");
    EXPECT_EQ(list[1].rect, (Rect{200, 150, 400, 180}));
    EXPECT_EQ(list[1].style.alignment, TextAnchor::MiddleCenter);
    EXPECT_EQ(list[1].style.fontSize, 22);
    EXPECT_EQ(list[2].kind, DrawKind::Fill);
    EXPECT_EQ(list[2].color, (Color{1, 0, 0, 0.5f}));
}

TEST_F(GuiStep, EachDrawingCarriesTheTintInForceUntilItIsReset) {
    AddPainter([&](Gui& gui) {
        gui.DrawTexture({0, 0, 1, 1}, picture);
        gui.SetColor({0.8f, 0, 0, 1.2f});  // alpha above 1 is kept
        gui.DrawTexture({0, 0, 800, 480}, picture);
        gui.Label({0, 0, 10, 10}, "hit");
        gui.color = {1, 1, 1, 1};
        gui.DrawTexture({0, 0, 1, 1}, picture);
    });
    const DrawList& list = Frame();
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(list[0].color, (Color{1, 1, 1, 1}));
    EXPECT_EQ(list[1].color, (Color{0.8f, 0, 0, 1.2f}));
    EXPECT_EQ(list[2].color, (Color{0.8f, 0, 0, 1.2f}));
    EXPECT_EQ(list[3].color, (Color{1, 1, 1, 1}));
}

TEST_F(GuiStep, RotationAroundAPivotTurnsWhatFollowsClockwise) {
    const Vec2 pivot{100, 100};
    AddPainter([&](Gui& gui) {
        // Screen y grows downward, so (100, 50) is 50 above the pivot and a 90 degree turn takes
        // it to (150, 100). Rotations add up: the later -90 cancels this one instead of replacing
        // it.
        gui.RotateAroundPivot(90, pivot);
        gui.DrawTexture({100, 50, 10, 10}, picture);  // a point above the pivot...
        gui.RotateAroundPivot(-90, pivot);
        gui.DrawTexture({100, 50, 10, 10}, picture);
    });
    const DrawList& list = Frame();
    ASSERT_EQ(list.size(), 2u);
    // ...turns a quarter clockwise on the screen: to the right of the pivot.
    const Vec2 turned = Transform2D(list[0].matrix, {100, 50});
    EXPECT_NEAR(turned.x, 150, 1e-3);
    EXPECT_NEAR(turned.y, 100, 1e-3);
    EXPECT_NEAR(Transform2D(list[0].matrix, pivot).x, 100, 1e-3);
    const Vec2 back = Transform2D(list[1].matrix, {100, 50});
    EXPECT_NEAR(back.x, 100, 1e-3);
    EXPECT_NEAR(back.y, 50, 1e-3);
}

TEST_F(GuiStep, TintAndMatrixStartFreshForEachBehaviourAndEachFrame) {
    AddPainter([&](Gui& gui) {
        // Tint and rotation are left set when this callback ends; the second painter must still
        // start with white and the identity matrix.
        gui.SetColor({0, 1, 0, 1});
        gui.RotateAroundPivot(30, {400, 240});
        gui.DrawTexture({0, 0, 1, 1}, picture);
    });
    AddPainter([&](Gui& gui) { gui.DrawTexture({0, 0, 1, 1}, picture); });
    const DrawList& list = Frame();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[1].color, (Color{1, 1, 1, 1}));
    EXPECT_EQ(list[1].matrix, Mat3(1));
    EXPECT_EQ(Frame().size(), 2u);  // the last frame's drawing is replaced, not added to
}

TEST_F(GuiStep, ANoneTextureDrawsNothing) {
    // An empty reference records no command at all, so nothing is left for painting to skip.
    AddPainter([&](Gui& gui) { gui.DrawTexture({0, 0, 10, 10}, AssetRef<Texture>()); });
    EXPECT_TRUE(Frame().empty());
}

TEST_F(GuiStep, IsPaintedAsTransformedQuadsAndGlyphs) {
    AddPainter([&](Gui& gui) {
        gui.SetColor({1, 1, 1, 0.5f});
        gui.RotateAroundPivot(180, {50, 50});
        gui.DrawTexture({0, 0, 20, 10}, picture);
        // Resets the matrix alone. The tint stays, so the label's red still gets half alpha.
        gui.matrix = Mat3(1);
        GuiStyle style;
        style.textColor = {1, 0, 0, 1};
        gui.Label({0, 0, 300, 40}, "Ammo", style);
    });
    Frame();
    Canvas canvas;
    Gui::Of(world).FillOverlay(world, canvas);
    ASSERT_EQ(canvas.quads().size(), 1u + 4u);  // the picture, then a glyph per letter
    const CanvasQuad& q = canvas.quads()[0];
    // Half a turn about (50, 50) maps (x, y) to (100 - x, 100 - y): corner (0, 0) lands on (100,
    // 100), and the right edge at x 20 lands on 80.
    EXPECT_NEAR(q.corners[0].x, 100, 1e-3);  // the top left corner turned half round the pivot
    EXPECT_NEAR(q.corners[0].y, 100, 1e-3);
    EXPECT_NEAR(q.corners[2].x, 80, 1e-3);
    EXPECT_EQ(q.texture, &picture);
    EXPECT_EQ(q.color.a, 0.5f);
    const CanvasQuad& glyph = canvas.quads()[1];
    EXPECT_EQ(glyph.color, (Color{1, 0, 0, 0.5f}));  // the style's colour times the tint
    EXPECT_GE(glyph.corners[0].x, -1);
    EXPECT_LE(glyph.corners[2].y, 40);
}

// Centred text typed out letter by letter: the letters shown so far stand where the whole
// text puts them, so the line does not move as it grows.
TEST(GuiText, LettersShownSoFarKeepThePlacesOfTheWholeText) {
    DrawCommand whole;
    whole.kind = DrawKind::Text;
    whole.rect = {0, 0, 400, 40};
    whole.text = "Shoot down 4 bombers.";
    whole.style.alignment = TextAnchor::MiddleCenter;
    whole.color = {1, 1, 1, 1};
    DrawCommand typed = whole;
    typed.shownLetters = 7;  // "Shoot d"
    Canvas all;
    Canvas part;
    PaintCommand(whole, all);
    PaintCommand(typed, part);
    // Seven letters are shown, six of them visible, hence 6 or 7 quads.
    ASSERT_GE(part.quads().size(), 6u);  // the space may or may not have a quad of its own
    ASSERT_LE(part.quads().size(), 7u);
    ASSERT_GT(all.quads().size(), part.quads().size());
    // Compares quad by quad from the start, which works because the shown letters come first in
    // the whole text; centring "Shoot d" by itself would shift the corners.
    for (std::size_t i = 0; i < part.quads().size(); ++i) {
        for (int corner = 0; corner < 4; ++corner) {
            EXPECT_EQ(part.quads()[i].corners[corner], all.quads()[i].corners[corner]) << i;
        }
    }
    DrawList list;
    list.Add(typed);
    EXPECT_EQ(list.texts(), std::vector<std::string>{"Shoot d"});
}

TEST(GuiStyleLabel, IsLightTopLeftWrappedTextOfTheDefaultSize) {
    const GuiStyle label = GuiStyle::Label();
    EXPECT_EQ(label.alignment, TextAnchor::UpperLeft);
    EXPECT_TRUE(label.wordWrap);
    EXPECT_EQ(label.effectiveFontSize(), GuiStyle::kDefaultFontSize);
    // Fractions run from the left and the top of the box, so LowerRight gives (1, 1).
    EXPECT_EQ(AnchorFraction(TextAnchor::MiddleCenter), Vec2(0.5f, 0.5f));
    EXPECT_EQ(AnchorFraction(TextAnchor::LowerRight), Vec2(1, 1));
}

}  // namespace
