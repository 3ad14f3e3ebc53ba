#include "platform/ui/pad_navigator.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

TEST(PadNavigator, StepsToTheNearestButtonThatLiesThatWay) {
    // Around a middle button (screen pixels, y down): one above, one below, one to the right a
    // little lower, and one far to the right on its level.
    const Rect middle{100, 100, 100, 40};
    const std::vector<Rect> others = {
        {100, 0, 100, 40}, {100, 200, 100, 40}, {300, 110, 100, 40}, {900, 100, 100, 40}};
    struct Case {
        Vec2 way;
        int expected;
    };
    for (const Case c : {Case{{0, -1}, 0}, Case{{0, 1}, 1}, Case{{1, 0}, 2}, Case{{-1, 0}, -1}}) {
        EXPECT_EQ(PadNavigator::NextInDirection(middle, others, c.way), c.expected)
            << c.way.x << "," << c.way.y;
    }
}

}  // namespace
