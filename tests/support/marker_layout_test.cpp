/*
 * Checks where marker labels and edge arrows are put on a crowded HUD so that they cover neither
 * the fixed panels nor one another. PlaceLabel tries the sides of a mark, then slides further out,
 * and gives nothing when no clear place is within reach. PlaceArrow moves an arrow from the
 * screen's edge towards the middle. A layout remembers the labels it has placed and the rectangles
 * handed to Take, so the order of calls matters and most cases start with a fresh one. Coordinates
 * are in pixels, with y growing downwards.
 */
#include "support/marker_layout.h"

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include <optional>
#include <string>
#include <vector>

using namespace engine;
using namespace game;

namespace {

// The comparisons are strict, so rectangles that merely share an edge do not overlap: one may end
// at x 260 where the next begins.
bool Overlap(const Rect& a, const Rect& b) {
    return a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() && b.y < a.yMax();
}

// An 800 x 480 HUD: the hull panel at the top left, the radar at the bottom left, the
// controls tip at the bottom and the crosshair's square in the middle.
constexpr Rect kScreen{4, 4, 792, 472};
constexpr Rect kHull{10, 10, 250, 78};
constexpr Rect kRadar{10, 306, 164, 164};
constexpr Rect kTip{220, 410, 440, 58};
// Centred on the middle of the screen: 362 + 38 = 400 and 202 + 38 = 240.
constexpr Rect kCrosshair{362, 202, 76, 76};
constexpr Vec2 kLabel{90, 16};
constexpr float kHalf = 15;
constexpr float kGap = 3;
constexpr float kReach = 80;

MarkerLayout Hud() {
    return MarkerLayout(kScreen, {kHull, kRadar, kTip}, kCrosshair);
}

enum class Side { Below, Above, Right, Left, Slid, None };

// Which side of the mark at `at` the label took.
Side SideOf(const std::optional<Rect>& r, Vec2 at) {
    if (!r) {
        return Side::None;
    }
    const Vec2 d = r->center() - at;
    // 15 + 3 = 18 from the mark's centre to the label's near edge. A label of 90 x 16 directly
    // below therefore has its centre 18 + 8 = 26 lower, and one to the right 18 + 45 = 63 further
    // along. A label that matches none of the four places has slid.
    const float beside = kHalf + kGap;
    if (std::abs(d.x) < 0.01f && std::abs(d.y - (beside + kLabel.y * 0.5f)) < 0.01f) {
        return Side::Below;
    }
    if (std::abs(d.x) < 0.01f && std::abs(d.y + beside + kLabel.y * 0.5f) < 0.01f) {
        return Side::Above;
    }
    if (std::abs(d.y) < 0.01f && std::abs(d.x - (beside + kLabel.x * 0.5f)) < 0.01f) {
        return Side::Right;
    }
    if (std::abs(d.y) < 0.01f && std::abs(d.x + beside + kLabel.x * 0.5f) < 0.01f) {
        return Side::Left;
    }
    return Side::Slid;
}

TEST(MarkerLayout, ALabelTakesTheFirstClearSideAndSlidesPastWhatCoversEverySide) {
    struct Case {
        std::string what;
        Vec2 at;
        Side side;
    };
    // The expected sides follow from the numbers. Over the radar, a label below would span y 308
    // to 324 and meet the radar, which starts at 306; above, it spans 256 to 272 and is clear.
    // Left of the crosshair, the places below, above and to the right all cut into the square from
    // x 362 to 438, while the left one ends at x 312.
    const Case cases[] = {
        {"in open sky", {600, 150}, Side::Below},
        {"over the radar's top edge", {100, 290}, Side::Above},
        {"just above the tip", {440, 385}, Side::Above},
        {"at the screen's bottom right", {740, 462}, Side::Above},
        {"at the screen's top, right of the hull panel", {600, 10}, Side::Below},
        {"under the hull panel's right end", {200, 100}, Side::Below},
        {"left of the crosshair, whose square covers its lower side", {330, 230}, Side::Left},
        // Every side lands on the panel: the label slides on below it.
        {"on the hull panel", {150, 50}, Side::Slid},
        // Every side lands on the crosshair's square: below it, clear of the hit marks.
        {"on the crosshair", {400, 240}, Side::Slid},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MarkerLayout layout = Hud();
        const std::optional<Rect> r = layout.PlaceLabel(c.at, kHalf, kLabel, kGap, kReach);
        EXPECT_EQ(SideOf(r, c.at), c.side);
        if (r) {
            for (const Rect& keep : {kHull, kRadar, kTip, kCrosshair}) {
                EXPECT_FALSE(Overlap(*r, keep));
            }
            EXPECT_TRUE(r->x >= kScreen.x && r->xMax() <= kScreen.xMax() && r->y >= kScreen.y &&
                        r->yMax() <= kScreen.yMax());
            // The limit is 15 + 3 + 90 + 80 = 188 pixels from the mark to the label's centre, so a
            // slid label still stays near its mark.
            EXPECT_LE(glm::distance(r->center(), c.at), kHalf + kGap + kLabel.x + kReach);
        }
    }
}

TEST(MarkerLayout, ALabelKeepsOffTheLabelsPlacedBeforeIt) {
    MarkerLayout layout = Hud();
    const std::optional<Rect> first = layout.PlaceLabel({600, 150}, kHalf, kLabel, kGap, kReach);
    // Below its mark this label would span y 178 to 194 and cut into the first, which lies at 168
    // to 184. Above, at 126 to 142, it is clear.
    const std::optional<Rect> second = layout.PlaceLabel({610, 160}, kHalf, kLabel, kGap, kReach);
    ASSERT_TRUE(first && second);
    EXPECT_FALSE(Overlap(*first, *second));
    EXPECT_EQ(SideOf(second, {610, 160}), Side::Above);
}

TEST(MarkerLayout, ALabelWithNowhereClearWithinReachIsLeftOut) {
    // The panel leaves a strip from y 470 to 476 free on the screen, 6 pixels for a label 16 high.
    MarkerLayout layout(kScreen, {{0, 0, 800, 470}}, kCrosshair);
    EXPECT_FALSE(layout.PlaceLabel({400, 100}, kHalf, kLabel, kGap, kReach));
    // Larger than the screen.
    EXPECT_FALSE(Hud().PlaceLabel({600, 150}, kHalf, {900, 16}, kGap, kReach));
}

TEST(MarkerLayout, ASideAskedForIsTriedFirst) {
    MarkerLayout layout = Hud();
    const Vec2 at{770, 240};
    // Vec2(-1, 0) asks for the left side, which puts the label's centre at x 770 - 18 - 45 = 707.
    const std::optional<Rect> r = layout.PlaceLabel(at, kHalf, kLabel, kGap, kReach, Vec2(-1, 0));
    EXPECT_EQ(SideOf(r, at), Side::Left);
}

TEST(MarkerLayout, AnEdgeArrowOnAPanelMovesInAlongItsLine) {
    struct Case {
        std::string what;
        Vec2 edge;
        bool moved;
    };
    const Vec2 middle{400, 240};
    // The arrow's half size counts as well. On the tip, whose top is at y 410, the centre has to
    // move up from 456 to 397 or less.
    const Case cases[] = {
        {"clear, at the right edge", {776, 240}, false},
        {"on the radar, down and left", {24, 380}, true},
        {"on the hull panel, up and left", {100, 40}, true},
        {"on the tip, straight down", {400, 456}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MarkerLayout layout = Hud();
        constexpr float kArrowHalf = 13;
        const std::optional<Vec2> at = layout.PlaceArrow(middle, c.edge, kArrowHalf);
        ASSERT_TRUE(at);
        EXPECT_EQ(*at != c.edge, c.moved);
        const Rect r{at->x - kArrowHalf, at->y - kArrowHalf, kArrowHalf * 2, kArrowHalf * 2};
        EXPECT_FALSE(layout.OnPanel(r));
        // PlaceArrow's result is entered by hand here; the label check below depends on it.
        layout.Take(r);
        // Still on the line from the middle, so it points the same way.
        const Vec2 a = glm::normalize(c.edge - middle), b = glm::normalize(*at - middle);
        // Two unit vectors have a dot product of 1 when they point the same way.
        EXPECT_NEAR(glm::dot(a, b), 1, 1e-4f);
        // Labels placed after keep off it once it is taken.
        const std::optional<Rect> label = layout.PlaceLabel(*at, 0, kLabel, 0, kReach);
        ASSERT_TRUE(label);
        EXPECT_FALSE(Overlap(*label, r));
    }
}

TEST(MarkerLayout, AnArrowWhoseLineIsCoveredUpToTheCrosshairIsLeftOut) {
    // To clear the panel the arrow's centre would need y 230 + 13 = 243 or more, but its line runs
    // upwards from 240 to 20. No point on it will do.
    MarkerLayout layout(kScreen, {{0, 0, 800, 230}}, kCrosshair);
    EXPECT_FALSE(layout.PlaceArrow({400, 240}, {400, 20}, 13));
}

}  // namespace
