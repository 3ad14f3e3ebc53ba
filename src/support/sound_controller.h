#pragma once

// The scene's bank of sound clips for the enemy aircraft and rounds, set in scene data.

#include "platform/core/behaviour.h"
#include "platform/files/audio_clip.h"

namespace game {

class SoundController : public engine::Behaviour {
public:
    engine::AssetRef<engine::AudioClip> m_ChopperFlySound;
    engine::AssetRef<engine::AudioClip> m_ChopperExplosionSound;
    engine::AssetRef<engine::AudioClip> m_ChopperFireSound;
    engine::AssetRef<engine::AudioClip> m_FlighterFlySound;
    engine::AssetRef<engine::AudioClip> m_FlighterExplosionSound;
    engine::AssetRef<engine::AudioClip> m_FlighterFireSound;
    engine::AssetRef<engine::AudioClip> m_FalldownWaterSound;
    engine::AssetRef<engine::AudioClip> m_BulletSound;

    void Describe(engine::Fields& f) override;
};

}  // namespace game
