#pragma once

// Puts the look chosen in the settings on a level's aids as they come: the marker colours
// (MarkerPalette, on the target marks, the hull gauge, the radar legend and the radar's blips
// and compass, which DISTINCT draws as white pictures tinted with it) and, with LARGER TEXT,
// their text a third larger. STANDARD and normal text are the scene's own.

#include "game_flow/marker_palette.h"
#include "game_flow/settings.h"

#include "platform/core/behaviour.h"
#include "platform/files/texture.h"

#include <optional>
#include <vector>

namespace game {

class RadarSystem;
class TargetMarkers;

class AidsLook : public engine::Behaviour {
public:
    static constexpr float kLargerText = 1.33f;

    // The palette in force now.
    const MarkerPalette& palette() const { return inForce_; }

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    struct Own {
        MarkerPalette palette;
        float markerFont = 0;
        float gaugeFont = 0;
        float legendFont = 0;
        std::vector<engine::AssetRef<engine::Texture>> blips;
        std::vector<engine::Color> blipTints;
        engine::AssetRef<engine::Texture> compass;
        engine::Color compassTint;
    };

    void Apply();
    void ApplyToRadar(RadarSystem& radar, const TargetMarkers& markers);

    Settings::Listening listening_;
    MarkerColours chosen_ = MarkerColours::Standard;
    bool largerText_ = false;
    std::optional<Own> own_;
    MarkerPalette inForce_{};
    bool applied_ = false;
    std::uint64_t nextSearch_ = 0;
};

}  // namespace game
