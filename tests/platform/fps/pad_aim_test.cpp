#include "platform/fps/rig_input.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

TEST(PadAim, TheStickHasADeadZoneAndAGentleCurveToItsRim) {
    struct Case {
        Vec2 stick;
        Vec2 aim;
    };
    // Past the dead zone of 0.15 the aim grows with the square of the way to the rim.
    const float halfway = 0.15f + 0.85f * 0.5f;
    for (const Case c :
         {Case{{0.1f, 0}, {0, 0}}, Case{{0, -0.15f}, {0, 0}}, Case{{halfway, 0}, {0.25f, 0}},
          Case{{0, -1}, {0, -1}}, Case{{1, 1}, {0.70710678f, 0.70710678f}}}) {
        const Vec2 aim = RigInput::StickResponse(c.stick);
        EXPECT_NEAR(aim.x, c.aim.x, 1e-5) << c.stick.x << "," << c.stick.y;
        EXPECT_NEAR(aim.y, c.aim.y, 1e-5) << c.stick.x << "," << c.stick.y;
    }
}

}  // namespace
