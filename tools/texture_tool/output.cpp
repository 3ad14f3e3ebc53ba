/*
 * Runs the groups of painters one after another over a single Output and turns its failure flag
 * into the process exit code.
 */
#include "pictures.h"

#include <iostream>

namespace painter {

// A failed write is reported and remembered but doesn't stop the run, so one pass names every file
// that failed.
void Output::Save(const std::string& name, const Picture& picture) {
    const std::filesystem::path file = folder / (name + ".png");
    if (!picture.SavePng(file.string(), compression)) {
        std::cerr << "texture_tool: cannot write " << file << "\n";
        failed = true;
    }
}

int PaintEverything(const std::filesystem::path& folder, int compression) {
    const TextPainter bold("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf");
    const TextPainter regular("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
    if (!bold.ok() || !regular.ok()) {
        std::cerr << "texture_tool: DejaVu Sans is not installed (fonts-dejavu-core)\n";
        return 1;
    }
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // Output refers to the fonts without owning them, so they must outlive it.
    Output out{folder, bold, regular, compression};
    PaintMenuPictures(out);
    PaintHudPictures(out);
    PaintEffectPictures(out);
    PaintSurfacePictures(out);
    PaintUiAtlas(out);
    PaintIcon(out);
    return out.failed ? 1 : 0;
}

}  // namespace painter
