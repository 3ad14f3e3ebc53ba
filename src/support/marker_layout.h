#pragma once

// Where the aim aids may write and point without covering the HUD. Labels keep out of the
// HUD's panels, off the crosshair and off the labels and arrows placed before them; a label
// goes below its mark, else above it, to its right or to its left (or first toward a side
// asked for), and where every side is covered it slides on past what covers it, as far as
// `reach`, while it stays on the screen. An edge arrow that would sit on a panel moves in
// along its line toward the middle of the screen until it is clear of every panel.

#include "platform/gui/rect.h"

#include <optional>
#include <vector>

namespace game {

class MarkerLayout {
public:
    // `screen`: where labels may lie; `crosshair`: the middle of the view kept clear.
    MarkerLayout(engine::Rect screen, std::vector<engine::Rect> panels, engine::Rect crosshair);

    // Whether the rectangle lies on a panel.
    bool OnPanel(const engine::Rect& r) const;
    const std::vector<engine::Rect>& panels() const { return panels_; }

    // The place of a label of `size` beside a mark of half side `half` at `at`, `gap` away
    // from it, and taken; none where no place is clear. `first`, when given (a unit vector),
    // is the side tried before the others.
    std::optional<engine::Rect> PlaceLabel(engine::Vec2 at, float half, engine::Vec2 size,
                                           float gap, float reach,
                                           std::optional<engine::Vec2> first = std::nullopt);
    // The centre of an arrow of half side `half` meant for `edge`: there, or nearer `middle` on
    // the line from it; none when the line reaches the crosshair first. Take it once drawn.
    std::optional<engine::Vec2> PlaceArrow(engine::Vec2 middle, engine::Vec2 edge,
                                           float half) const;

    // Keeps later labels and arrows off the rectangle.
    void Take(const engine::Rect& r) { taken_.push_back(r); }

private:
    bool OnScreen(const engine::Rect& r) const;
    // The first rectangle that `r` lies on (a panel, the crosshair or one taken), if any.
    const engine::Rect* Covering(const engine::Rect& r) const;

    engine::Rect screen_;
    std::vector<engine::Rect> panels_;
    engine::Rect crosshair_;
    std::vector<engine::Rect> taken_;
};

}  // namespace game
