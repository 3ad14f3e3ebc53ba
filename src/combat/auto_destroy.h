#pragma once

// Removes an effect clone after its time-out, optionally leaving its children behind, and
// plays the water sound of a splash while it lives.

#include "platform/core/behaviour.h"
#include "platform/files/audio_clip.h"

namespace game {

class AutoDestroy : public engine::Behaviour {
public:
    float m_TimeOut = 5;
    bool m_DetachChildren = false;
    engine::AssetRef<engine::AudioClip> m_WaterSoundFX;

    void Describe(engine::Fields& f) override;
    static void DescribeMethods(engine::MethodTable& m);

    void DestroyNow();

protected:
    void OnStart() override;
};

}  // namespace game
