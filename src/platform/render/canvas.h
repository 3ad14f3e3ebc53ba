#pragma once

// The flat picture painted over the 3D view each frame: textured, tinted quads in screen
// pixels with the origin at the top left. The GUI fills it; the renderer paints it in order.

#include "platform/base/math.h"
#include "platform/files/texture.h"

#include <array>
#include <vector>

namespace engine {

struct CanvasQuad {
    // Top left, top right, bottom right, bottom left.
    std::array<Vec2, 4> corners{};
    // Texture coordinates of the top-left and bottom-right corners; (0, 0) is the top row.
    Vec2 uvMin{0, 0};
    Vec2 uvMax{1, 1};
    Color color{};
    // None paints the colour alone. The texture must outlive the frame's painting.
    const Texture* texture = nullptr;
};

class Canvas {
public:
    void Add(const CanvasQuad& quad) { quads_.push_back(quad); }
    const std::vector<CanvasQuad>& quads() const { return quads_; }
    void Clear() { quads_.clear(); }

private:
    std::vector<CanvasQuad> quads_;
};

}  // namespace engine
