#pragma once

// Tells the player that a shot told: a flash on the aircraft where each round of theirs
// strikes it and a hit marker around the crosshair for a moment after, and for each aircraft
// shot down the points it earned ("+100", "+200" for a quick kill) rising over the crosshair;
// and a short sound of its own for the hits.

#include "platform/core/audio_clip.h"
#include "platform/core/behaviour.h"
#include "platform/core/texture.h"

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

    // Whether the hit marker or a kill notice shows now.
    bool showingHit() const;
    bool showingKill() const;

    void Describe(engine::Fields& f) override;

protected:
    void OnFrame() override;
    void OnGui() override;

private:
    float heardHit_ = -1;
};

}  // namespace game
