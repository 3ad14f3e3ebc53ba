#pragma once

// Filled shapes with smooth edges, painted with a colour or with a paint that picks the colour
// per pixel (gradients, textures).

#include "picture.h"

#include <functional>
#include <vector>

namespace painter {

struct Point {
    float x = 0, y = 0;
};

using Paint = std::function<Rgba(float x, float y)>;

Paint Solid(Rgba c);
// From `from` at point a to `to` at point b.
Paint LinearGradient(Point a, Rgba from, Point b, Rgba to);
// From `inner` at the centre to `outer` at `radius`.
Paint RadialGradient(Point centre, float radius, Rgba inner, Rgba outer);

// Non-zero winding; any number of closed outlines.
void FillPolygon(Picture& picture, const std::vector<std::vector<Point>>& outlines,
                 const Paint& paint);
void FillPolygon(Picture& picture, const std::vector<Point>& outline, const Paint& paint);

std::vector<Point> Ellipse(Point centre, float rx, float ry, int segments = 64);
std::vector<Point> RoundedRect(float x, float y, float w, float h, float radius);
std::vector<Point> Rectangle(float x, float y, float w, float h);
// A band of width `thickness` along the segment.
std::vector<Point> Segment(Point a, Point b, float thickness);
// The outline turned by `degrees` about `pivot` (screen sense: y down, so clockwise).
std::vector<Point> Rotated(std::vector<Point> outline, Point pivot, float degrees);
std::vector<Point> Moved(std::vector<Point> outline, float dx, float dy);

// A ring between two radii.
void FillRing(Picture& picture, Point centre, float inner, float outer, const Paint& paint);

// A picture whose every pixel is `shade(x, y)`.
template <class Shade>
Picture Painted(int width, int height, Shade shade) {
    Picture p(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            p.Set(x, y, shade(x, y));
        }
    }
    return p;
}

// Smooth value noise in 0..1 with `octaves` layers; the same arguments give the same value.
float Noise(float x, float y, int octaves = 4, unsigned seed = 1);

}  // namespace painter
