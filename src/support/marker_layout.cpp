/*
 * Finds free places for labels and edge arrows by testing rectangles against the panels, the
 * crosshair and the rectangles already taken. Both searches jump from one obstacle to just past it
 * rather than creeping along in small steps. A placed label is recorded at once, so the order of
 * calls decides who gets the better place; an arrow is recorded only when the caller passes it to
 * Take.
 */
#include "support/marker_layout.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

namespace game {

using namespace engine;

namespace {

// Strict comparisons: rectangles that merely share an edge do not overlap.
bool Overlap(const Rect& a, const Rect& b) {
    return a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() && b.y < a.yMax();
}

Rect Centred(Vec2 centre, Vec2 size) {
    return {centre.x - size.x * 0.5f, centre.y - size.y * 0.5f, size.x, size.y};
}

// How far `r` must move along the unit vector `d` to leave `block` with `gap` to spare.
float Past(const Rect& r, const Rect& block, Vec2 d, float gap) {
    // Stays infinite when `d` has no usable direction, which callers must check before moving.
    float best = std::numeric_limits<float>::infinity();
    if (d.x > 1e-4f) {
        // Moving right from x 10 past a block ending at 50 with gap 4 takes 44; a slanted `d` with
        // x 0.8 takes 55.
        best = std::min(best, (block.xMax() + gap - r.x) / d.x);
    } else if (d.x < -1e-4f) {
        best = std::min(best, (r.xMax() - block.x + gap) / -d.x);
    }
    if (d.y > 1e-4f) {
        best = std::min(best, (block.yMax() + gap - r.y) / d.y);
    } else if (d.y < -1e-4f) {
        best = std::min(best, (r.yMax() - block.y + gap) / -d.y);
    }
    // Being clear on one axis is enough to be apart, so the shorter way out wins.
    return best;
}

}  // namespace

MarkerLayout::MarkerLayout(Rect screen, std::vector<Rect> panels, Rect crosshair)
    : screen_(screen), panels_(std::move(panels)), crosshair_(crosshair) {}

bool MarkerLayout::OnPanel(const Rect& r) const {
    return std::any_of(panels_.begin(), panels_.end(),
                       [&r](const Rect& p) { return Overlap(r, p); });
}

bool MarkerLayout::OnScreen(const Rect& r) const {
    return r.x >= screen_.x && r.y >= screen_.y && r.xMax() <= screen_.xMax() &&
           r.yMax() <= screen_.yMax();
}

// The pointer refers into this object's own lists, so it must be used before anything more is
// added to `taken_`.
const Rect* MarkerLayout::Covering(const Rect& r) const {
    for (const Rect& p : panels_) {
        if (Overlap(r, p)) {
            return &p;
        }
    }
    if (Overlap(r, crosshair_)) {
        return &crosshair_;
    }
    for (const Rect& t : taken_) {
        if (Overlap(r, t)) {
            return &t;
        }
    }
    return nullptr;
}

std::optional<Rect> MarkerLayout::PlaceLabel(Vec2 at, float half, Vec2 size, float gap, float reach,
                                             std::optional<Vec2> first) {
    std::vector<Vec2> sides;
    // A near-zero direction cannot be normalised and is ignored.
    if (first && glm::length(*first) > 1e-4f) {
        sides.push_back(glm::normalize(*first));
    }
    for (const Vec2 side : {Vec2(0, 1), Vec2(0, -1), Vec2(1, 0), Vec2(-1, 0)}) {
        sides.push_back(side);
    }
    const auto beside = [&](Vec2 d) {
        // Half the label's extent along `d` is added so that its edge, not its centre, keeps the
        // gap. An 80 x 20 label with half 10 and gap 4 sits 24 below the mark but 54 to its right.
        const float out =
            half + gap + std::abs(d.x) * size.x * 0.5f + std::abs(d.y) * size.y * 0.5f;
        return Centred(at + d * out, size);
    };
    // All sides are tried unmoved first, so a clear spot on the last side beats sliding along the
    // first.
    for (const Vec2 d : sides) {
        const Rect r = beside(d);
        if (OnScreen(r) && !Covering(r)) {
            taken_.push_back(r);
            return r;
        }
    }
    // Every side is covered: slide on past what covers it.
    for (const Vec2 d : sides) {
        const Rect start = beside(d);
        Rect r = start;
        float moved = 0;
        // Checked again after each jump, so a label pushed beyond `reach` or off the screen is
        // dropped, not placed there.
        while (OnScreen(r) && moved <= reach) {
            const Rect* block = Covering(r);
            if (!block) {
                taken_.push_back(r);
                return r;
            }
            const float step = Past(r, *block, d, gap);
            // Without a finite forward step the loop could not get past this block, so the next
            // side is tried.
            if (!std::isfinite(step) || step <= 0) {
                break;
            }
            moved += step;
            r = {r.x + d.x * step, r.y + d.y * step, r.width, r.height};
        }
    }
    return std::nullopt;
}

std::optional<Vec2> MarkerLayout::PlaceArrow(Vec2 middle, Vec2 edge, float half) const {
    const Vec2 along = middle - edge;
    const float length = glm::length(along);
    const Vec2 size(half * 2);
    Vec2 at = edge;
    if (length > 1e-4f) {
        const Vec2 d = along / length;
        float moved = 0;
        const Rect* block = nullptr;
        while (moved < length) {
            const Rect r = Centred(at, size);
            block = nullptr;
            // Only panels push the arrow along; taken rectangles are not looked at here.
            for (const Rect& p : panels_) {
                if (Overlap(r, p)) {
                    block = &p;
                    break;
                }
            }
            if (!block) {
                break;
            }
            const float step = Past(r, *block, d, 1);
            if (!std::isfinite(step) || step <= 0) {
                return std::nullopt;
            }
            moved += step;
            at += d * step;
        }
        // The slide has used up the whole line, so no spot before the middle is clear.
        if (moved >= length) {
            return std::nullopt;
        }
    } else if (OnPanel(Centred(at, size))) {
        // Edge and middle coincide, which leaves no line to slide along.
        return std::nullopt;
    }
    const Rect r = Centred(at, size);
    // The crosshair is tested only at the final spot and is not slid past.
    if (Overlap(r, crosshair_)) {
        return std::nullopt;
    }
    return at;
}

}  // namespace game
