/*
 * Covers GUI elements that are components on world objects rather than drawing calls. An element's
 * position gives a fraction of the 800 x 480 screen counted from the bottom left, and its pixel
 * inset or offset is added with y upward; the resulting rectangles are counted from the top left.
 * Stepping a frame records the enabled elements in a list of their own, apart from the draw list,
 * with a depth taken from z, and painting sorts by that depth.
 */
#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/gui/gui.h"
#include "platform/gui/gui_text.h"
#include "platform/gui/gui_texture.h"
#include "platform/render/canvas.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

using namespace engine;

namespace {

constexpr float kDt = 1.0f / 60.0f;

struct Placement {
    const char* what;
    Vec3 position;
    // x and y give the size as fractions of the screen, centred on the position.
    Vec3 scale;
    Rect inset;
    Rect expected;  // origin top left
};

class GuiTexturePlacement : public ::testing::TestWithParam<Placement> {};

TEST_P(GuiTexturePlacement, CombinesScreenFractionsAndPixelInset) {
    const Placement& p = GetParam();
    World world;
    GameObject& o = world.CreateObject("picture");
    o.transform().SetPosition(p.position);
    o.transform().SetLocalScale(p.scale);
    GuiTexture& picture = o.AddComponent<GuiTexture>();
    picture.pixelInset = p.inset;
    EXPECT_EQ(picture.ScreenRect(), p.expected) << p.what;
}

// The flip to a top origin is 480 - y - height: 480 - 20 - 32 = 428 in the first case. In the
// last, x is 400 - 50 = 350 and the lower edge is at 240 - 10 = 230, so the top is 480 - 230 - 20
// = 230.
INSTANTIATE_TEST_SUITE_P(Screen800x480, GuiTexturePlacement,
                         ::testing::Values(Placement{"inset from the bottom left",
                                                     {0, 0, 0},
                                                     {0, 0, 1},
                                                     {10, 20, 64, 32},
                                                     {10, 428, 64, 32}},
                                           Placement{"centred full-screen picture",
                                                     {0.5f, 0.5f, 0},
                                                     {1, 1, 1},
                                                     {0, 0, 0, 0},
                                                     {0, 0, 800, 480}},
                                           Placement{"from the centre, inset shifted left",
                                                     {0.5f, 0.5f, 0},
                                                     {0, 0, 1},
                                                     {-50, -10, 100, 20},
                                                     {350, 230, 100, 20}}),
                         [](const ::testing::TestParamInfo<Placement>& param) {
                             // Test names may hold only letters, digits and underscores, so the
                             // index is used instead of the description with its spaces.
                             return "case" + std::to_string(param.index);
                         });

TEST(LegacyElements, DrawIntoTheElementLayerOrderedByDepth) {
    World world;
    Texture picture("picture", 1, 1, {255, 255, 255, 255});
    GameObject& front = world.CreateObject("front");
    front.transform().SetPosition({0, 0, 2});
    GuiText& text = front.AddComponent<GuiText>();
    text.text = "Score: 400";
    text.fontSize = 28;
    text.pixelOffset = {5, -5};
    text.anchor = TextAnchor::UpperCenter;
    GameObject& back = world.CreateObject("back");
    back.transform().SetPosition({0.5f, 1, 1});
    back.transform().SetLocalScale({0, 0, 1});
    GuiTexture& texture = back.AddComponent<GuiTexture>();
    // The deleter does nothing because the texture lives on the stack.
    texture.texture = std::shared_ptr<const Texture>(&picture, [](const Texture*) {});
    texture.pixelInset = {0, -40, 20, 40};
    world.StepFrame(kDt);
    const DrawList& elements = Gui::Of(world).elementList();
    ASSERT_EQ(elements.size(), 2u);
    EXPECT_TRUE(Gui::Of(world).drawList().empty());
    const DrawCommand& t = elements[0];
    EXPECT_EQ(t.kind, DrawKind::Text);
    EXPECT_EQ(t.text, "Score: 400");
    EXPECT_EQ(t.style.fontSize, 28);
    EXPECT_EQ(t.rect, (Rect{5, 485, 0, 0}));  // bottom left plus (5, -5), y counted from the top
    EXPECT_EQ(t.style.alignment, TextAnchor::UpperCenter);
    EXPECT_GT(t.depth, elements[1].depth);
    // x is 0.5 * 800 = 400; position y 1 is the top edge, and the inset hangs 40 pixels below it,
    // so the top is 0.
    EXPECT_EQ(elements[1].rect, (Rect{400, 0, 20, 40}));
    // Painting sorts by depth: the picture (z 1) goes under the text (z 2).
    Canvas canvas;
    Gui::Of(world).FillOverlay(world, canvas);
    ASSERT_FALSE(canvas.quads().empty());
    // The text was recorded first, so finding the picture first shows that painting sorted them.
    EXPECT_EQ(canvas.quads()[0].texture, &picture);

    text.SetEnabled(false);
    world.StepFrame(kDt);
    EXPECT_EQ(Gui::Of(world).elementList().size(), 1u);
}

TEST(LegacyElements, PlacementsFarOutKeepADefinedOrder) {
    World world;
    const float far = 1e30f;
    // Depth is z times 100, as 3 gives 300, held within kMaxElementDepth either way. Without the
    // limit a z such as 1e30 or infinity would have no int value, and converting it is undefined
    // in C++.
    const float cases[] = {-far,     -20000.0f, 3.0f,
                           20000.0f, far,       std::numeric_limits<float>::infinity()};
    for (float z : cases) {
        GameObject& o = world.CreateObject("text");
        o.transform().SetPosition({0.5f, 0.5f, z});
        o.AddComponent<GuiText>().text = "far";
    }
    world.StepFrame(kDt);
    std::vector<int> depths;
    for (const DrawCommand& c : Gui::Of(world).elementList().commands()) {
        depths.push_back(c.depth);
    }
    EXPECT_EQ(depths, (std::vector<int>{-kMaxElementDepth, -kMaxElementDepth, 300, kMaxElementDepth,
                                        kMaxElementDepth, kMaxElementDepth}));
}

}  // namespace
