/*
 * Draws filled shapes with smooth edges into a picture and supplies the outlines, paints and noise
 * for them. The shape functions return plain lists of points, which can be turned or moved before
 * they are filled. FillPolygon works out how much of each pixel the outlines cover, asks the paint
 * for a colour there and blends it in by that share. Nothing is kept between calls, so the same
 * input gives the same result.
 */
#include "drawing.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace painter {

namespace {

// Sample lines per pixel row, each worth a quarter of the pixel's coverage. Coverage along a line
// is exact, so this number sets the smoothness of nearly level edges and the cost of filling.
constexpr int kSubRows = 4;

// A place where a sample line meets an edge; winding is 1 where the edge runs down the picture and
// -1 where it runs up.
struct Crossing {
    float x;
    int winding;
};

}  // namespace

Paint Solid(Rgba c) {
    return [c](float, float) { return c; };
}

Paint LinearGradient(Point a, Rgba from, Point b, Rgba to) {
    const float dx = b.x - a.x;
    const float dy = b.y - a.y;
    // The floor keeps the division below defined when both points are the same.
    const float length2 = std::max(dx * dx + dy * dy, 1e-6f);
    return [=](float x, float y) {
        // Projects the pixel onto the line from a to b. With a at (0, 0) and b at (10, 0), x = 5
        // gives 50 / 100 = 0.5 whatever y is.
        return Mix(from, to, ((x - a.x) * dx + (y - a.y) * dy) / length2);
    };
}

Paint RadialGradient(Point centre, float radius, Rgba inner, Rgba outer) {
    return [=](float x, float y) {
        return Mix(inner, outer, std::hypot(x - centre.x, y - centre.y) / radius);
    };
}

void FillPolygon(Picture& picture, const std::vector<std::vector<Point>>& outlines,
                 const Paint& paint) {
    // Without any points these stay inside out, y0 ends up above y1 and nothing is drawn.
    float top = 1e9f, bottom = -1e9f;
    for (const auto& outline : outlines) {
        for (const Point& p : outline) {
            top = std::min(top, p.y);
            bottom = std::max(bottom, p.y);
        }
    }
    const int y0 = std::max(0, static_cast<int>(std::floor(top)));
    const int y1 = std::min(picture.height() - 1, static_cast<int>(std::ceil(bottom)));
    std::vector<float> coverage(static_cast<std::size_t>(picture.width()) + 2);
    std::vector<Crossing> crossings;
    for (int y = y0; y <= y1; ++y) {
        std::fill(coverage.begin(), coverage.end(), 0.0f);
        int minX = picture.width(), maxX = -1;
        for (int sub = 0; sub < kSubRows; ++sub) {
            // The lines lie at 0.125, 0.375, 0.625 and 0.875 of the row, so they stand evenly for
            // its height.
            const float sy = static_cast<float>(y) + (static_cast<float>(sub) + 0.5f) / kSubRows;
            crossings.clear();
            for (const auto& outline : outlines) {
                for (std::size_t i = 0; i < outline.size(); ++i) {
                    const Point a = outline[i];
                    const Point b = outline[(i + 1) % outline.size()];
                    // An end exactly on the line counts as above it. A corner where the outline
                    // passes through is thus met once, not twice, and level edges are skipped,
                    // which keeps the division below away from zero.
                    if ((a.y <= sy) == (b.y <= sy)) {
                        continue;
                    }
                    const float t = (sy - a.y) / (b.y - a.y);
                    crossings.push_back({a.x + (b.x - a.x) * t, a.y < b.y ? 1 : -1});
                }
            }
            std::sort(crossings.begin(), crossings.end(),
                      [](const Crossing& l, const Crossing& r) { return l.x < r.x; });
            int winding = 0;
            for (std::size_t i = 0; i + 1 < crossings.size(); ++i) {
                // The running sum says how often the outlines wrap the span up to the next
                // crossing; zero means outside or in a hole. This needs the crossings sorted by x.
                winding += crossings[i].winding;
                if (winding == 0) {
                    continue;
                }
                const float xa = std::max(crossings[i].x, 0.0f);
                const float xb = std::min(crossings[i + 1].x, static_cast<float>(picture.width()));
                for (int px = static_cast<int>(std::floor(xa)); px < xb; ++px) {
                    // The share of this pixel's width inside the span. A span from 2.25 to 4
                    // covers 0.75 of pixel 2, which adds 0.1875 to its coverage.
                    const float overlap =
                        std::min(xb, px + 1.0f) - std::max(xa, static_cast<float>(px));
                    if (overlap > 0) {
                        coverage[static_cast<std::size_t>(px)] += overlap / kSubRows;
                        minX = std::min(minX, px);
                        maxX = std::max(maxX, px);
                    }
                }
            }
        }
        for (int x = minX; x <= maxX; ++x) {
            // Four full lines add up to 1; the cap takes off any rounding above that.
            const float c = std::min(coverage[static_cast<std::size_t>(x)], 1.0f);
            if (c > 0) {
                picture.Blend(x, y, paint(x + 0.5f, y + 0.5f), c);
            }
        }
    }
}

void FillPolygon(Picture& picture, const std::vector<Point>& outline, const Paint& paint) {
    FillPolygon(picture, std::vector<std::vector<Point>>{outline}, paint);
}

std::vector<Point> Ellipse(Point centre, float rx, float ry, int segments) {
    std::vector<Point> points;
    for (int i = 0; i < segments; ++i) {
        // Starts at the right and runs clockwise on screen, as y points down. The first point is
        // not repeated at the end, because FillPolygon joins the last point to the first.
        const float a = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / segments;
        points.push_back({centre.x + std::cos(a) * rx, centre.y + std::sin(a) * ry});
    }
    return points;
}

std::vector<Point> RoundedRect(float x, float y, float w, float h, float radius) {
    // Limited to half the shorter side so that corners cannot overlap: a 20 x 10 box with radius 8
    // gets 5 and has fully round ends.
    radius = std::min({radius, w / 2, h / 2});
    std::vector<Point> points;
    const Point corners[4] = {{x + w - radius, y + radius},
                              {x + w - radius, y + h - radius},
                              {x + radius, y + h - radius},
                              {x + radius, y + radius}};
    for (int c = 0; c < 4; ++c) {
        for (int i = 0; i <= 8; ++i) {
            // Corner c sweeps from (c - 1) to c quarter turns: the top right from -90 to 0
            // degrees, the bottom right from 0 to 90. The straight sides come from joining one
            // corner's last point to the next one's first.
            const float a =
                std::numbers::pi_v<float> * 0.5f * (static_cast<float>(c - 1) + i / 8.0f);
            points.push_back(
                {corners[c].x + std::cos(a) * radius, corners[c].y + std::sin(a) * radius});
        }
    }
    return points;
}

std::vector<Point> Rectangle(float x, float y, float w, float h) {
    return {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}};
}

std::vector<Point> Segment(Point a, Point b, float thickness) {
    const float dx = b.x - a.x, dy = b.y - a.y;
    const float length = std::max(std::hypot(dx, dy), 1e-6f);
    // Half the thickness, square to the segment. From (0, 0) to (10, 0) with thickness 4 this is
    // (0, 2), giving a band from y = -2 to 2 with flat ends. A segment without length collapses to
    // a point and fills nothing.
    const float nx = -dy / length * thickness / 2, ny = dx / length * thickness / 2;
    return {{a.x + nx, a.y + ny}, {b.x + nx, b.y + ny}, {b.x - nx, b.y - ny}, {a.x - nx, a.y - ny}};
}

std::vector<Point> Rotated(std::vector<Point> outline, Point pivot, float degrees) {
    const float a = degrees * std::numbers::pi_v<float> / 180;
    const float c = std::cos(a), s = std::sin(a);
    for (Point& p : outline) {
        const float x = p.x - pivot.x, y = p.y - pivot.y;
        p = {pivot.x + x * c - y * s, pivot.y + x * s + y * c};
    }
    return outline;
}

std::vector<Point> Moved(std::vector<Point> outline, float dx, float dy) {
    for (Point& p : outline) {
        p.x += dx;
        p.y += dy;
    }
    return outline;
}

void FillRing(Picture& picture, Point centre, float inner, float outer, const Paint& paint) {
    std::vector<Point> hole = Ellipse(centre, inner, inner, 96);
    // The hole runs the other way round, so inside it the windings cancel, 1 - 1 = 0. In the same
    // direction they would add up to 2 and fill the whole disc.
    std::reverse(hole.begin(), hole.end());
    FillPolygon(picture, {Ellipse(centre, outer, outer, 96), hole}, paint);
}

namespace {

float Hash(int x, int y, unsigned seed) {
    // Unsigned arithmetic wraps by definition, so large or negative coordinates still give a
    // repeatable value.
    unsigned h = static_cast<unsigned>(x) * 374761393u + static_cast<unsigned>(y) * 668265263u +
                 seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    // Keeps 24 bits, which a float holds exactly, and scales them to 0..1 with both ends included.
    return static_cast<float>((h ^ (h >> 16)) & 0xFFFFFF) / static_cast<float>(0xFFFFFF);
}

float ValueNoise(float x, float y, unsigned seed) {
    // Rounds down rather than toward zero, so cells stay even across the axes: x = -0.25 falls in
    // cell -1 at 0.75.
    const int xi = static_cast<int>(std::floor(x)), yi = static_cast<int>(std::floor(y));
    float fx = x - xi, fy = y - yi;
    // Eases the blend so that its slope is zero at the cell borders, which hides the grid; 0.25
    // becomes about 0.156.
    fx = fx * fx * (3 - 2 * fx);
    fy = fy * fy * (3 - 2 * fy);
    const float top = Hash(xi, yi, seed) + (Hash(xi + 1, yi, seed) - Hash(xi, yi, seed)) * fx;
    const float low =
        Hash(xi, yi + 1, seed) + (Hash(xi + 1, yi + 1, seed) - Hash(xi, yi + 1, seed)) * fx;
    return top + (low - top) * fy;
}

}  // namespace

float Noise(float x, float y, int octaves, unsigned seed) {
    float sum = 0, weight = 0, amplitude = 1, frequency = 1;
    for (int i = 0; i < octaves; ++i) {
        // Each layer has its own seed, half the strength of the one before and about twice the
        // detail. As 2.03 is not a whole number, the layers' grids do not line up.
        sum += ValueNoise(x * frequency, y * frequency, seed + static_cast<unsigned>(i) * 101u) *
               amplitude;
        weight += amplitude;
        amplitude *= 0.5f;
        frequency *= 2.03f;
    }
    // Dividing by the summed strengths, 1.875 for four layers, brings the result back to 0..1.
    return sum / weight;
}

}  // namespace painter
