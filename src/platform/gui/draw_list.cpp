/*
 * Picks recorded commands out for readers and holds two conversions that GUI drawing shares: z to
 * painting order, and rectangle points to screen points.
 */
#include "platform/gui/draw_list.h"

#include "platform/render/utf8.h"

#include <algorithm>
#include <cmath>

namespace engine {

std::vector<const DrawCommand*> DrawList::OfKind(DrawKind kind) const {
    std::vector<const DrawCommand*> found;
    for (const DrawCommand& c : commands_) {
        if (c.kind == kind) {
            // Points into commands_, so a later Add or Clear leaves the result dangling.
            found.push_back(&c);
        }
    }
    return found;
}

std::vector<std::string> DrawList::texts() const {
    std::vector<std::string> found;
    for (const DrawCommand& c : commands_) {
        if (c.kind == DrawKind::Text) {
            found.emplace_back(Utf8Prefix(c.text, c.shownLetters));
        }
    }
    return found;
}

int ElementDepth(float z) {
    const double depth = static_cast<double>(z) * 100;
    // Clamping would let a NaN through, and casting that to int is undefined.
    if (std::isnan(depth)) {
        return 0;
    }
    // Clamped before the cast for the same reason: z 1.5 gives 150, while z 20000 is held at
    // 1000000.
    return static_cast<int>(std::clamp(depth, -static_cast<double>(kMaxElementDepth),
                                       static_cast<double>(kMaxElementDepth)));
}

Vec2 Transform2D(const Mat3& matrix, Vec2 point) {
    const glm::vec3 p = matrix * glm::vec3(point, 1);
    return {p.x, p.y};
}

}  // namespace engine
