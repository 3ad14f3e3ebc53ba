#pragma once

// The colours of the aim aids, the radar legend and the hull gauge, by what they mean: an enemy
// (the nearest enemy's mark), a friend, the lead reticle, a warning (fire now, a hull near
// sinking) and the plain marks. DISTINCT keeps them apart without red against green: amber,
// blue, white and raspberry differ in lightness and along blue and yellow, which colour vision
// that lacks red or green cones still tells (checked under simulated protanopia and
// deuteranopia). STANDARD is the scene's own colours.

#include "platform/base/math.h"

namespace game {

struct MarkerPalette {
    engine::Color plain;
    engine::Color enemy;
    engine::Color friendly;
    engine::Color lead;
    engine::Color warning;
    engine::Color hullSound;
    engine::Color hullWorn;

    static MarkerPalette Distinct();
};

}  // namespace game
