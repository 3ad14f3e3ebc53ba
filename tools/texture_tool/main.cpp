// Paints the game's pictures into a texture folder at build time.

#include "pictures.h"

#include <iostream>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: texture_tool <texture folder>\n";
        return 2;
    }
    return painter::PaintEverything(argv[1], painter::kBestCompression);
}
