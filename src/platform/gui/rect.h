#pragma once

// A rectangle on the screen in pixels, origin at the top left, y downward.

#include "platform/base/math.h"

namespace engine {

struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    float xMax() const { return x + width; }
    float yMax() const { return y + height; }
    Vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    // Left and top edges belong to the rectangle, right and bottom edges do not.
    bool Contains(Vec2 point) const {
        return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
    }
    friend bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace engine
