/*
 * Checks the screen widgets from two sides: the rectangles they work out for a given screen, and
 * the draw commands they leave after a frame. The layout tests read a rectangle straight from a
 * widget without stepping the world. The Widgets fixture steps one frame at a time and hands back
 * the gui's element list, so a widget that shows nothing is seen as a missing command. Picture
 * cropping and the parsing of sprite tables are tested on their own, with no frame at all.
 */
#include "platform/core/game_object.h"
#include "platform/core/resources.h"
#include "platform/core/world.h"
#include "platform/gui/gui.h"
#include "platform/ui/label.h"
#include "platform/ui/slider.h"
#include "platform/ui/sprite.h"
#include "platform/ui/sprite_atlas.h"
#include "platform/ui/texture_widget.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

using namespace engine;

namespace {

constexpr float kDt = 1.0f / 60.0f;

// Offset and size are in units of the 800 x 480 layout, with x to the right and y down, so a
// widget held to the right or bottom edge has a negative offset. The expected rectangle is in real
// pixels.
struct Layout {
    Anchor anchor;
    Vec2 offset;
    Vec2 size;
    int screenWidth, screenHeight;
    Rect expected;
};

class WidgetLayout : public ::testing::TestWithParam<Layout> {};

TEST_P(WidgetLayout, HoldsToItsAnchorAndGrowsWithTheScreen) {
    const Layout& l = GetParam();
    World world;
    world.screen() = {l.screenWidth, l.screenHeight};
    Label& label = world.CreateObject("label").AddComponent<Label>();
    label.anchor = l.anchor;
    label.offset = l.offset;
    label.size = l.size;
    EXPECT_EQ(label.ScreenRect(), l.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, WidgetLayout,
    ::testing::Values(
        Layout{Anchor::TopLeft, {10, 10}, {250, 78}, 800, 480, {10, 10, 250, 78}},
        Layout{Anchor::TopRight, {-10, 10}, {100, 30}, 800, 480, {690, 10, 100, 30}},
        Layout{Anchor::Center, {0, 0}, {200, 60}, 800, 480, {300, 210, 200, 60}},
        Layout{Anchor::BottomRight, {-10, -10}, {100, 40}, 800, 480, {690, 430, 100, 40}},
        Layout{Anchor::TopRight, {-10, 10}, {100, 30}, 1600, 960, {1380, 20, 200, 60}},
        // A wide screen scales by its height and keeps the corners.
        Layout{Anchor::TopRight, {-10, 10}, {100, 30}, 1920, 960, {1700, 20, 200, 60}},
        Layout{Anchor::Bottom,
               {0, -14},
               {440, 50},
               1920,
               1080,
               {960 - 495, 1080 - 31.5f - 112.5f, 990, 112.5f}}),
    [](const ::testing::TestParamInfo<Layout>& param) {
        // GoogleTest takes only letters, digits and underscores in these names, so the index
        // serves rather than the sizes.
        return "case" + std::to_string(param.index);
    });

// An upright screen measures against 600 x 1000; a widget may have a place and a growth of its
// own there, which a landscape screen ignores.
TEST(WidgetLayout, AnUprightScreenHasItsOwnScaleAndTheWidgetsOwnPlace) {
    struct Case {
        int screenWidth, screenHeight;
        bool ownPlace;
        Rect expected;
    };
    // The smaller of the two ratios sets the scale: 300 x 800 gives 0.5 by width and 0.8 by
    // height, so 0.5 holds and x = 300 - 5 - 50 = 245. The widget's own growth multiplies its
    // offset as well as its size: 80 * 1.25 = 100 down, and 100 x 30 becomes 125 x 37.5.
    const Case cases[] = {
        {600, 1000, false, {490, 10, 100, 30}},             // the upright layout's size: 1
        {300, 800, false, {245, 5, 50, 15}},                // half as wide: half the scale
        {600, 1000, true, {300 - 62.5f, 100, 125, 37.5f}},  // its own place, 1.25 as large
        {800, 480, true, {690, 10, 100, 30}},               // landscape: as laid out
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.screenWidth) + " x " + std::to_string(c.screenHeight));
        World world;
        world.screen() = {c.screenWidth, c.screenHeight};
        Label& label = world.CreateObject("label").AddComponent<Label>();
        label.anchor = Anchor::TopRight;
        label.offset = {-10, 10};
        label.size = {100, 30};
        // The ordinary anchor and offset stay set beside the upright ones, so the landscape case
        // shows which of the two places is taken.
        if (c.ownPlace) {
            label.uprightPlace = true;
            label.uprightAnchor = Anchor::Top;
            label.uprightOffset = {0, 80};
            label.uprightGrowth = 1.25f;
        }
        EXPECT_EQ(label.ScreenRect(), c.expected);
    }
}

class Widgets : public ::testing::Test {
protected:
    void SetUp() override { world.resources().AddAssetDir(GUNNER_BUILD_ASSETS); }
    // Returns a reference, not a copy, so a test reads what it needs from the list before it steps
    // again.
    const DrawList& Frame() {
        world.StepFrame(kDt);
        return Gui::Of(world).elementList();
    }
    World world;
};

TEST_F(Widgets, ASliderFillsThePartOfItsValue) {
    Slider& bar = world.CreateObject("health").AddComponent<Slider>();
    bar.anchor = Anchor::TopLeft;
    bar.size = {200, 20};
    bar.value = 0.37f;
    // 0.37 of 200 is 74; the rectangle asked for directly and the one drawn must agree.
    EXPECT_NEAR(bar.FillRect().width, 74, 1e-3);
    const DrawList& list = Frame();
    ASSERT_EQ(list.size(), 2u);  // background, then the fill in plain colours
    EXPECT_NEAR(list[1].rect.width, 74, 1e-3);
    EXPECT_EQ(list[1].rect.x, 0);
}

TEST_F(Widgets, ASliderKeepsValuesOutsideTheRangeButShowsThemEmptyOrFull) {
    Slider& bar = world.CreateObject("health").AddComponent<Slider>();
    bar.size = {200, 20};
    bar.value = -0.06f;
    // An empty fill adds no command at all, rather than one of zero width. The limit applies to
    // what is shown, and the stored value stays as it was set.
    EXPECT_EQ(Frame().size(), 1u);  // the background alone
    EXPECT_EQ(bar.value, -0.06f);
    bar.value = 1.5f;
    EXPECT_EQ(bar.FillRect().width, 200);
}

TEST_F(Widgets, ASliderFillTextureIsCutRatherThanSqueezed) {
    const Texture fill("fill", 4, 1, std::vector<std::uint8_t>(16, 255));
    Slider& bar = world.CreateObject("health").AddComponent<Slider>();
    // The texture lives on the stack, so the pointer gets a deleter that does nothing; the default
    // one would try to free it.
    bar.fillTexture = std::shared_ptr<const Texture>(&fill, [](const Texture*) {});
    bar.value = 0.5f;
    const DrawList& list = Frame();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[1].texture, &fill);
    // Half the value takes the left half of the picture. A squeezed fill would have the whole
    // picture, a uv width of 1, in the narrower bar.
    EXPECT_EQ(list[1].uv, (Rect{0, 0, 0.5f, 1}));
}

TEST_F(Widgets, ALabelCanRevealItsTextLetterByLetter) {
    Label& typist = world.CreateObject("typist").AddComponent<Label>();
    typist.revealSpeed = 20;
    typist.text = "Level3 It\u2019s a good hiding place";
    // The first frame with a new text starts the reveal at no letters, so time is counted from the
    // frame after it.
    Frame();
    EXPECT_EQ(typist.visibleText(), "");
    for (int i = 0; i < 30; ++i) {  // half a second more: ten letters
        Frame();
    }
    // Ten letters at 20 a second take 0.5 s. The apostrophe is three bytes in UTF-8, so a count by
    // bytes would cut the text in the middle of it.
    EXPECT_EQ(typist.visibleText(), "Level3 It\u2019");  // the apostrophe is one letter
    EXPECT_TRUE(typist.revealing());
    EXPECT_EQ(Gui::Of(world).elementList().texts(), std::vector<std::string>{"Level3 It\u2019"});

    typist.text = "New orders";
    Frame();
    EXPECT_EQ(typist.visibleText(), "");
    // Hiding and showing the label must not leave the reveal stuck. The ten letters need half a
    // second and the loop gives a full one, so the text is complete even if the reveal begins
    // again.
    typist.object().SetActive(false);
    typist.object().SetActive(true);
    world.clock().SetTimeScale(0);  // reveals go on while paused
    for (int i = 0; i < 60; ++i) {
        Frame();
    }
    EXPECT_EQ(typist.visibleText(), "New orders");
    EXPECT_FALSE(typist.revealing());
}

TEST_F(Widgets, ALabelRevealingFasterThanItsLettersCanCountShowsItAllAtOnce) {
    // Time multiplied by such a speed is far beyond any integer type, and converting a float that
    // does not fit is undefined in C++. The letter count therefore has to be limited before it
    // becomes an integer. Two frames are needed because the first one shows nothing yet.
    for (const float speed : {1e30f, std::numeric_limits<float>::max()}) {
        Label& typist = world.CreateObject("typist").AddComponent<Label>();
        typist.revealSpeed = speed;
        typist.text = "Scramble";
        Frame();
        Frame();
        EXPECT_EQ(typist.visibleText(), "Scramble") << speed;
        EXPECT_FALSE(typist.revealing()) << speed;
    }
}

TEST_F(Widgets, ALabelDrawsItsTextColourAndSizeScaledWithTheScreen) {
    world.screen() = {1600, 960};
    Label& ammo = world.CreateObject("ammo").AddComponent<Label>();
    ammo.text = "1000";
    ammo.fontSize = 18;
    ammo.color = {1, 0.9f, 0.5f, 1};
    const DrawList& list = Frame();
    ASSERT_EQ(list.size(), 1u);
    // The scale is 2 on this screen, so the font goes from 18 to 36.
    EXPECT_EQ(list[0].style.fontSize, 36);
    EXPECT_EQ(list[0].style.textColor, ammo.color);
    EXPECT_EQ(list[0].style.alignment, TextAnchor::MiddleCenter);
}

TEST_F(Widgets, ASpriteShowsTheNamedPartOfTheAtlas) {
    auto atlas = world.resources().Find<Texture>("ui_atlas");
    ASSERT_TRUE(atlas) << "the texture tool has not painted the atlas";
    const auto table = SpriteAtlas::For(world.resources(), *atlas);
    ASSERT_TRUE(table);
    Sprite& title = world.CreateObject("briefTitle2").AddComponent<Sprite>();
    title.atlas = atlas;
    for (const char* name : {"Level1", "Level2", "Level3", "Level4", "Level5"}) {
        EXPECT_TRUE(title.HasSprite(name)) << name;
    }
    title.spriteName = "Level4";
    const DrawList& list = Frame();
    ASSERT_EQ(list.size(), 1u);
    const Rect& part = table->Find("Level4")->rect;
    EXPECT_EQ(list[0].texture, atlas.get());
    // A uv runs from 0 to 1 over the texture, so multiplying by the atlas width gives back the
    // pixels of the table.
    EXPECT_NEAR(list[0].uv.x * atlas->width(), part.x, 1e-3);
    EXPECT_NEAR(list[0].uv.width * atlas->width(), part.width, 1e-3);
    // A name the atlas lacks draws nothing, neither the last sprite nor the whole atlas.
    title.spriteName = "Level9";
    EXPECT_TRUE(Frame().empty());
}

TEST_F(Widgets, ATextureWidgetShowsItsTextureUntilCleared) {
    auto background = world.resources().Find<Texture>("mainmenuscreen");
    ASSERT_TRUE(background);
    world.screen() = {1024, 600};
    TextureWidget& screenImage = world.CreateObject("screen").AddComponent<TextureWidget>();
    screenImage.fillScreen = true;
    screenImage.SetTexture(background);
    const DrawList& list = Frame();
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].texture, background.get());
    // Filling the screen means its exact pixels, whatever the layout scale.
    EXPECT_EQ(list[0].rect, (Rect{0, 0, 1024, 600}));
    screenImage.Clear();
    EXPECT_TRUE(Frame().empty());
}

// A background of another shape than the screen is cut to the screen's shape around its focus.
TEST(TextureWidgetFill, ShowsThePartOfThePictureOfTheScreensShapeNearestItsFocus) {
    struct Case {
        int pictureWidth, pictureHeight;
        float screenAspect;
        Vec2 focus;
        Rect shown;
    };
    // The part shown keeps one side whole and cuts the other by the ratio of the two shapes: 0.6 /
    // 1.667 = 0.36. Centred on a focus of 0.5 it starts at 0.5 - 0.18 = 0.32. A focus of 0.95
    // would start it at 0.77 and run off the picture, so it is held at 1 - 0.36 = 0.64.
    const Case cases[] = {
        {800, 480, 800.0f / 480, {0.5f, 0.5f}, {0, 0, 1, 1}},           // the same shape: whole
        {800, 480, 480.0f / 800, {0.5f, 0.5f}, {0.32f, 0, 0.36f, 1}},   // upright: the middle
        {800, 480, 480.0f / 800, {0.95f, 0.5f}, {0.64f, 0, 0.36f, 1}},  // focus near the edge
        {480, 800, 800.0f / 480, {0.5f, 0.2f}, {0, 0.02f, 1, 0.36f}},   // tall picture, wide screen
    };
    for (const Case& c : cases) {
        World world;
        TextureWidget& fill = world.CreateObject("screen").AddComponent<TextureWidget>();
        // Four bytes for each pixel; just the picture's shape matters here.
        fill.SetTexture(std::make_shared<Texture>(
            "picture", c.pictureWidth, c.pictureHeight,
            std::vector<std::uint8_t>(static_cast<std::size_t>(c.pictureWidth) *
                                          static_cast<std::size_t>(c.pictureHeight) * 4,
                                      255)));
        fill.focus = c.focus;
        const Rect shown = fill.ShownPart(c.screenAspect);
        EXPECT_NEAR(shown.x, c.shown.x, 1e-4f);
        EXPECT_NEAR(shown.y, c.shown.y, 1e-4f);
        EXPECT_NEAR(shown.width, c.shown.width, 1e-4f);
        EXPECT_NEAR(shown.height, c.shown.height, 1e-4f);
    }
}

TEST(SpriteTable, ReadsRectanglesAndBordersAndRefusesBrokenEntries) {
    std::string error;
    const auto atlas = SpriteAtlas::Parse(
        R"({"sprites": {"panel": {"rect": [2, 4, 96, 96], "border": [24, 24, 24, 24]},
                        "Level1": {"rect": [0, 0, 256, 56]}}})",
        error);
    ASSERT_TRUE(atlas) << error;
    EXPECT_EQ(atlas->size(), 2u);
    EXPECT_EQ(atlas->Find("panel")->rect, (Rect{2, 4, 96, 96}));
    EXPECT_EQ(atlas->Find("panel")->border[2], 24);
    // A border left out reads as zero, and an unknown name gives a null pointer.
    EXPECT_EQ(atlas->Find("Level1")->border[0], 0);
    EXPECT_EQ(atlas->Find("Level2"), nullptr);
    // One bad rectangle refuses the whole table, and the error gives the path to the entry so that
    // it can be found in the file.
    EXPECT_FALSE(SpriteAtlas::Parse(R"({"sprites": {"bad": {"rect": [1, 2]}}})", error));
    EXPECT_NE(error.find("sprites/bad"), std::string::npos);
}

}  // namespace
