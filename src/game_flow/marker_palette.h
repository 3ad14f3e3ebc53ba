#pragma once

// The colours of the aim aids, the radar legend and the hull gauge, by what they mean: an enemy
// (the nearest enemy's mark), a friend, the lead reticle, a warning (fire now, a hull near
// sinking) and the plain marks. DISTINCT keeps them apart without red against green: amber,
// blue, white and raspberry differ in lightness and along blue and yellow, which colour vision
// that lacks red or green cones still tells (checked under simulated protanopia and
// deuteranopia). STANDARD is the scene's own colours.

#include "game_flow/game_options.h"
#include "game_flow/settings.h"

#include "platform/core/behaviour.h"
#include "platform/core/math.h"

#include <optional>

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

// Puts the palette chosen in the settings on the level's aids as they come.
class MarkerColouring : public engine::Behaviour {
public:
    // The palette in force now.
    const MarkerPalette& palette() const;

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    void Apply();

    Settings::Listening listening_;
    MarkerColours chosen_ = MarkerColours::Standard;
    std::optional<MarkerPalette> standard_;
    MarkerPalette inForce_{};
    bool applied_ = false;
    std::uint64_t nextSearch_ = 0;
};

}  // namespace game
