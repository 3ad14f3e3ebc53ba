#pragma once

// Lettering for the pictures, in DejaVu Sans; texts are Latin-1.

#include "picture.h"

#include <string>
#include <vector>

namespace painter {

class TextPainter {
public:
    // Reads the font file; `ok()` tells whether it could.
    explicit TextPainter(const std::string& fontFile);

    bool ok() const { return !data_.empty(); }
    float Width(const std::string& ascii, float pixelHeight) const;
    // Draws ASCII text with its baseline at `baselineY`, centred on `centreX` when `centred`.
    void Draw(Picture& picture, const std::string& ascii, float x, float baselineY,
              float pixelHeight, Rgba color, bool centred = false) const;
    // The same with a soft dark halo behind it, so it reads on any background.
    void DrawWithShadow(Picture& picture, const std::string& ascii, float x, float baselineY,
                        float pixelHeight, Rgba color, Rgba shadow, bool centred = false) const;

private:
    std::vector<unsigned char> data_;
    std::vector<unsigned char> info_;  // stbtt_fontinfo, kept opaque here
};

}  // namespace painter
