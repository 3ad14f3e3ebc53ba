#pragma once

// Where a HUD element sits on the screen.

#include <cstdint>

namespace game {

enum class ScreenAlignment : std::int32_t {
    None = 0,
    LeftTop = 1,
    RightTop = 2,
    LeftBot = 3,
    RightBot = 4,
    MiddleTop = 5,
    MiddleBot = 6,
};

}  // namespace game
