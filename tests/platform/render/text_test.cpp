/*
 * Covers the way from bytes to placed glyphs: UTF-8 is decoded into code points, an atlas supplies
 * a glyph for each, and the layout positions them in a box. The decoder is tested alone, while the
 * layout tests share an atlas loaded before each test. Positions are checked with a few pixels of
 * slack, because they depend on the font's outlines.
 */
#include "platform/render/font_atlas.h"
#include "platform/render/text_layout.h"
#include "platform/render/utf8.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

TEST(Utf8, DecodesTypographicApostrophesAndReplacesBrokenBytes) {
    EXPECT_EQ(DecodeUtf8("it\u2019s"), U"it\u2019s");
    // The literal is split because a hex escape swallows the hex digits after it, and b is one.
    EXPECT_EQ(DecodeUtf8("a\xff"
                         "b"),
              U"a\uFFFD"
              "b");
    // Each byte that cannot be decoded gives its own replacement character, so two broken bytes
    // become two.
    EXPECT_EQ(DecodeUtf8("\xe2\x80"), U"\uFFFD\uFFFD");  // cut short
    EXPECT_EQ(DecodeUtf8("\xc0\xaf"), U"\uFFFD\uFFFD");  // overlong
    // Length and prefix count code points, not bytes: the apostrophe takes three bytes, so these
    // six bytes are four letters, and a prefix of three keeps it whole.
    EXPECT_EQ(Utf8Length("it\u2019s"), 4u);
    EXPECT_EQ(Utf8Prefix("it\u2019s", 3), "it\u2019");
    EXPECT_EQ(Utf8Prefix("ab", 10), "ab");
}

class Text : public ::testing::Test {
protected:
    void SetUp() override {
        font = FontAtlas::Get(FontAtlas::DefaultFontFile(), 16);
        // A fatal failure here skips the test body, so the tests can dereference font freely.
        ASSERT_TRUE(font) << "DejaVu Sans is missing";
    }
    std::shared_ptr<const FontAtlas> font;
};

TEST_F(Text, TheAtlasHasTheLettersTheBriefingsUse) {
    const Glyph& apostrophe = font->Find(U'\u2019');
    // Find returns a reference even for a character the atlas lacks. Different texture coordinates
    // show that the apostrophe has a glyph of its own and not that fallback.
    const Glyph& missing = font->Find(U'\u4E00');
    EXPECT_GT(apostrophe.advance, 0);
    EXPECT_NE(apostrophe.uvMin, missing.uvMin);
    EXPECT_EQ(font->texture()->width() * font->texture()->height() * 4,
              static_cast<int>(font->texture()->rgba().size()));
    EXPECT_EQ(FontAtlas::Get(FontAtlas::DefaultFontFile(), 16), font);
    EXPECT_EQ(FontAtlas::Get("no/such/font.ttf", 16), nullptr);
}

TEST_F(Text, WrapsAtSpacesWithinTheBoxWidth) {
    const std::u32string text = DecodeUtf8(
        " One fighter is approaching with low altitude. Confirm its nationality and destroy "
        "at once if it\u2019s a Japanese fighter.");
    const TextBlock block = LayoutText(*font, text, {{10, 20}, {200, 300}, {0, 0}, true});
    EXPECT_GT(block.lineCount, 3);
    EXPECT_LE(block.size.x, 200);
    for (const PlacedGlyph& g : block.glyphs) {
        // The box runs from x 10 to 210, with two pixels allowed for glyphs that overhang.
        EXPECT_GE(g.min.x, 10 - 2);
        EXPECT_LE(g.max.x, 210 + 2);
        EXPECT_GE(g.min.y, 20);
    }
    const TextBlock unwrapped = LayoutText(*font, text, {{10, 20}, {200, 300}, {0, 0}, false});
    EXPECT_EQ(unwrapped.lineCount, 1);
    EXPECT_GT(unwrapped.size.x, 200);
}

TEST_F(Text, CentresTheBlockAndBreaksAtNewlines) {
    const TextBlock block =
        LayoutText(*font, U"Ammo: 1000\nScore: 40", {{0, 0}, {400, 100}, {0.5f, 0.5f}, false});
    EXPECT_EQ(block.lineCount, 2);
    float left = 1e9f, right = -1e9f, top = 1e9f, bottom = -1e9f;
    for (const PlacedGlyph& g : block.glyphs) {
        left = std::min(left, g.min.x);
        right = std::max(right, g.max.x);
        top = std::min(top, g.min.y);
        bottom = std::max(bottom, g.max.y);
    }
    // An anchor of one half puts the block's middle at the box's middle: 400 / 2 and 100 / 2.
    EXPECT_NEAR((left + right) / 2, 200, 3);
    EXPECT_NEAR((top + bottom) / 2, 50, 4);
}

TEST_F(Text, AnEmptyBoxWithAnAnchorPlacesTheTextAroundThePoint) {
    const TextBlock block = LayoutText(*font, U"Score", {{300, 100}, {0, 0}, {1, 0}, false});
    float right = -1e9f;
    for (const PlacedGlyph& g : block.glyphs) {
        right = std::max(right, g.max.x);
    }
    // An anchor of 1 across puts the text's right edge on the point, so it runs leftward from 300.
    EXPECT_NEAR(right, 300, 2);
}

}  // namespace
