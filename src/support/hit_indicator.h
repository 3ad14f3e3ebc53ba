#pragma once

// Tells the player that a shot told: a flash on the aircraft where each round of theirs
// strikes it and a hit marker around the crosshair for a moment after, and for each aircraft
// shot down the points it earned ("+100", "+200" for a quick kill) rising over the crosshair;
// and a short sound of its own for the hits. The points never show under a banner or panel
// that covers the screen's middle (`banners`, beside the HUD): they rise just above it, or
// just below it, or, with room on neither side, wait unseen.

#include "platform/core/behaviour.h"
#include "platform/files/audio_clip.h"
#include "platform/files/texture.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {
class Widget;
}

namespace game {

class HitIndicator : public engine::Behaviour {
public:
    // Drawn white and tinted, centred on the crosshair.
    engine::AssetRef<engine::Texture> hitTexture;
    // Drawn additively bright at the point struck, a few pixels across at any range.
    engine::AssetRef<engine::Texture> impactTexture;
    engine::Color impactColor{1.0f, 0.9f, 0.55f, 0.8f};
    float impactTime = 0.15f;
    float impactSize = 10;
    engine::Color hitColor{1, 1, 1, 0.95f};
    engine::Color killColor{1.0f, 0.82f, 0.3f, 1};
    // Seconds each shows.
    float hitMarkerTime = 0.3f;
    float killTime = 1.6f;
    // Layout pixels at 800 x 480.
    float hitMarkerSize = 56;
    float killFontSize = 26;
    float killRise = 24;
    // Heard at the gun for each hit, through the audio emitter beside this, at most one a
    // `hitSoundGap`, so a burst that tells is heard as a rattle of hits.
    engine::AssetRef<engine::AudioClip> hitSound;
    float hitVolume = 1;
    float hitSoundGap = 0.06f;
    // Widgets, by path from the HUD's parent, that the points keep clear of while shown.
    std::vector<std::string> banners{"ClearBanner/Banner", "FailBanner/Banner",
                                     "NextPanel/Back",     "ReplayPanel/Back",
                                     "PausePanel/Back",    "NextBriefing/Back"};

    // Whether the hit marker or a kill notice shows now.
    bool showingHit() const;
    bool showingKill() const;

    void Describe(engine::Fields& f) override;

protected:
    void OnFrame() override;
    void OnGui() override;

private:
    // How far the stack of points between `top` and `bottom` must move to clear the banners
    // shown now; none when it cannot.
    std::optional<float> ClearOfBanners(float top, float bottom, float width, float ui);

    float heardHit_ = -1;
    bool bannersFound_ = false;
    std::vector<engine::Ref<engine::Widget>> bannerWidgets_;
};

}  // namespace game
