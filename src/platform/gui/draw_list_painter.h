#pragma once

// Turns a GUI draw command into the canvas quads that show it: one quad for a picture or fill,
// one per glyph for a text (laid out by the style, at its font size).

#include "platform/gui/draw_list.h"
#include "platform/render/canvas.h"

namespace engine {

void PaintCommand(const DrawCommand& command, Canvas& canvas);

}  // namespace engine
