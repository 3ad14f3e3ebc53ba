#pragma once

// A picture being painted: straight-alpha RGBA in floats, rows from the top.

#include <cstdint>
#include <string>
#include <vector>

namespace painter {

struct Rgba {
    float r = 0, g = 0, b = 0, a = 1;
};

Rgba Mix(Rgba a, Rgba b, float t);
Rgba WithAlpha(Rgba c, float a);

class Picture {
public:
    Picture(int width, int height, Rgba fill = {0, 0, 0, 0});

    int width() const { return width_; }
    int height() const { return height_; }
    Rgba At(int x, int y) const { return pixels_[Index(x, y)]; }
    void Set(int x, int y, Rgba c) { pixels_[Index(x, y)] = c; }
    // Lays `c` over the pixel with `coverage` (0..1) of its alpha.
    void Blend(int x, int y, Rgba c, float coverage = 1);
    // Copies `other` in with its top-left corner at (x, y).
    void Paste(const Picture& other, int x, int y);

    std::vector<std::uint8_t> ToBytes() const;
    // At zlib `compression` 0 to 9.
    bool SavePng(const std::string& path, int compression) const;

private:
    std::size_t Index(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
               static_cast<std::size_t>(x);
    }

    int width_;
    int height_;
    std::vector<Rgba> pixels_;
};

}  // namespace painter
