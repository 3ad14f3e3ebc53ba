// Paints the game's pictures into a texture folder at build time.

#include "pictures.h"

#include <iostream>

// Takes the texture folder as its one argument, loads both fonts, then runs the painters in turn
// on a shared Output. A picture that cannot be written does not stop the rest, but makes the exit
// status 1.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: texture_tool <texture folder>\n";
        return 2;
    }
    const painter::TextPainter bold("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf");
    const painter::TextPainter regular("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
    if (!bold.ok() || !regular.ok()) {
        std::cerr << "texture_tool: DejaVu Sans is not installed (fonts-dejavu-core)\n";
        return 1;
    }
    std::error_code error;
    // The error is not read here: a folder that could not be made shows up as failed saves.
    std::filesystem::create_directories(argv[1], error);
    // Output holds references to the two fonts, so they must outlive it.
    painter::Output out{argv[1], bold, regular};
    painter::PaintMenuPictures(out);
    painter::PaintHudPictures(out);
    painter::PaintEffectPictures(out);
    painter::PaintSurfacePictures(out);
    painter::PaintUiAtlas(out);
    painter::PaintIcon(out);
    return out.failed ? 1 : 0;
}
