/*
 * Holds the pixel arithmetic under the painters: mixing colours, laying one over another, and
 * packing the floats into bytes for a PNG. Colours stay unmultiplied by their alpha throughout, so
 * Blend has to weight them itself.
 */
#include "picture.h"

#include <stb_image_write.h>

#include <algorithm>
#include <cmath>

namespace painter {

Rgba Mix(Rgba a, Rgba b, float t) {
    // Callers may pass weights outside 0 to 1; the clamp makes them plain `a` or `b`.
    t = std::clamp(t, 0.0f, 1.0f);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
            a.a + (b.a - a.a) * t};
}

Rgba WithAlpha(Rgba c, float a) {
    c.a = a;
    return c;
}

Picture::Picture(int width, int height, Rgba fill)
    : width_(width),
      height_(height),
      pixels_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), fill) {}

// Pixels outside the picture are ignored here, while Set does no such check.
void Picture::Blend(int x, int y, Rgba c, float coverage) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) {
        return;
    }
    Rgba& d = pixels_[Index(x, y)];
    const float a = std::clamp(c.a * coverage, 0.0f, 1.0f);
    const float out = a + d.a * (1 - a);
    // Both layers are fully clear, and the division below would be by zero.
    if (out <= 0) {
        d = {c.r, c.g, c.b, 0};
        return;
    }
    // Each colour counts by its share of the final alpha: half over half gives 0.75, two thirds of
    // it from the new colour.
    d.r = (c.r * a + d.r * d.a * (1 - a)) / out;
    d.g = (c.g * a + d.g * d.a * (1 - a)) / out;
    d.b = (c.b * a + d.b * d.a * (1 - a)) / out;
    d.a = out;
}

void Picture::Paste(const Picture& other, int x, int y) {
    for (int j = 0; j < other.height(); ++j) {
        for (int i = 0; i < other.width(); ++i) {
            if (x + i >= 0 && y + j >= 0 && x + i < width_ && y + j < height_) {
                Set(x + i, y + j, other.At(i, j));
            }
        }
    }
}

std::vector<std::uint8_t> Picture::ToBytes() const {
    std::vector<std::uint8_t> bytes(pixels_.size() * 4);
    const auto byte = [](float v) {
        return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
    };
    for (std::size_t i = 0; i < pixels_.size(); ++i) {
        bytes[i * 4 + 0] = byte(pixels_[i].r);
        bytes[i * 4 + 1] = byte(pixels_[i].g);
        bytes[i * 4 + 2] = byte(pixels_[i].b);
        bytes[i * 4 + 3] = byte(pixels_[i].a);
    }
    return bytes;
}

bool Picture::SavePng(const std::string& path, int compression) const {
    std::vector<std::uint8_t> bytes = ToBytes();
    // A picture without see-through pixels is kept without its alpha: a quarter fewer bytes
    // to pack, and the page downloads them all.
    const bool opaque = std::all_of(pixels_.begin(), pixels_.end(),
                                    [](const Rgba& p) { return p.a >= 1.0f - 0.5f / 255; });
    int channels = 4;
    if (opaque) {
        channels = 3;
        for (std::size_t i = 0; i < pixels_.size(); ++i) {
            // Packs in place, front to back: pixel 2 moves from byte 8 to byte 6, so no unread
            // pixel is overwritten.
            std::copy_n(bytes.begin() + static_cast<std::ptrdiff_t>(i * 4), 3,
                        bytes.begin() + static_cast<std::ptrdiff_t>(i * 3));
        }
    }
    // A global of the library, so it must be set before the write.
    stbi_write_png_compression_level = compression;
    return stbi_write_png(path.c_str(), width_, height_, channels, bytes.data(),
                          width_ * channels) != 0;
}

}  // namespace painter
