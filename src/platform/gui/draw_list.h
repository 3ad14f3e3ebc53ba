#pragma once

// What a GUI pass draws, in order: pictures, texts and plain fills in screen rectangles, each
// with the tint and the GUI matrix in force when it was drawn. Tests read it; the renderer
// paints it over the 3D view.

#include "platform/files/texture.h"
#include "platform/gui/gui_style.h"
#include "platform/gui/rect.h"

#include <glm/mat3x3.hpp>

#include <string>
#include <vector>

namespace engine {

using Mat3 = glm::mat3;

enum class DrawKind { Texture, Text, Fill };

struct DrawCommand {
    static constexpr std::size_t kAllLetters = static_cast<std::size_t>(-1);

    DrawKind kind = DrawKind::Fill;
    Rect rect;
    // Texture: the picture and the part of it shown (fractions, from its top left).
    const Texture* texture = nullptr;
    Rect uv{0, 0, 1, 1};
    // Text: the UTF-8 text and its style, and how many of its letters show: the rest keep their
    // places unseen, so a text typed out letter by letter stays where it will end.
    std::string text;
    GuiStyle style;
    std::size_t shownLetters = kAllLetters;
    // The tint (for a fill, its colour).
    Color color{};
    // Screen placement of the rectangle's points (a 2D affine matrix).
    Mat3 matrix{1};
    // Painting order among elements; lower first (immediate GUI steps leave it 0).
    int depth = 0;
};

// The painting order of a screen element placed at `z` (hundredths of a unit), held within
// +-kMaxElementDepth so any placement, however far out, gives a defined order.
inline constexpr int kMaxElementDepth = 1'000'000;
int ElementDepth(float z);

class DrawList {
public:
    void Add(DrawCommand command) { commands_.push_back(std::move(command)); }
    const std::vector<DrawCommand>& commands() const { return commands_; }
    std::size_t size() const { return commands_.size(); }
    bool empty() const { return commands_.empty(); }
    const DrawCommand& operator[](std::size_t i) const { return commands_[i]; }
    void Clear() { commands_.clear(); }

    // The commands of one kind, in order.
    std::vector<const DrawCommand*> OfKind(DrawKind kind) const;
    // The text commands' texts as they show (the letters shown so far), in order.
    std::vector<std::string> texts() const;

private:
    std::vector<DrawCommand> commands_;
};

// Where a point of a command's rectangle lands on the screen.
Vec2 Transform2D(const Mat3& matrix, Vec2 point);

}  // namespace engine
