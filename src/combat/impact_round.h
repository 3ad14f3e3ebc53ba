#pragma once

// What both kinds of the player's rounds do where they strike: the impact effects, the impact
// sound and the damage sent to what they hit.

#include "platform/core/behaviour.h"
#include "platform/files/audio_clip.h"

#include <string>
#include <vector>

namespace engine {
class AudioEmitter;
}

namespace game {

class ImpactRound : public engine::Behaviour {
public:
    float Damage = 1;
    std::string DamageMethodName = "Damage";
    float m_SparkFactor = 0.5f;
    engine::Template m_ImpactPrefab;
    engine::Template m_DustPrefab;
    engine::Template m_SparkPrefab;
    engine::Template m_DebrisPrefab;
    engine::Template m_WaterSplashPrefab;
    std::vector<engine::AssetRef<engine::AudioClip>> m_ImpactSounds;
    engine::Vec2 SoundImpactPitch{1.0f, 1.5f};

    void Describe(engine::Fields& f) override;

protected:
    // Impact, dust, spark (by chance), debris, and the splash when what was hit is the sea.
    void SpawnImpactEffects(engine::Vec3 position, engine::Quat rotation,
                            const engine::GameObject& hit) const;
    // One of the clips at a random pitch scaled by the time scale, so slow motion lowers it.
    // Without clips nothing happens, and the pitch is left alone.
    void PlayImpactSound();
    // Sends the damage; a hit on an enemy aircraft is noted for the HUD.
    void SendDamage(engine::GameObject& hit) const;

    engine::Ref<engine::AudioEmitter> m_Audio;
};

}  // namespace game
