// The page paints the game's pictures itself at its first start, with the texture tool's own
// painters, instead of downloading them: the code is a small part of what the pictures weigh.
// The page keeps them in its lasting storage afterwards (pre.js).

#include "pictures.h"

#include <emscripten/emscripten.h>

extern "C" EMSCRIPTEN_KEEPALIVE int gunner_paint_pictures(const char* folder) {
    return painter::PaintEverything(folder, painter::kQuickCompression);
}
