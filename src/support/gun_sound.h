#pragma once

// The report of a gun in the player's hands: every round its shooter (on this object or its
// parent) fires is heard at the gun, through the audio emitter on this object, with a little
// variety in pitch so a burst does not sound like one sample repeated. A report cuts short the
// reports of the other guns beside it on the rig, so switching guns never sounds two at once.

#include "platform/core/behaviour.h"
#include "platform/files/audio_clip.h"

namespace engine {
class AudioEmitter;
class Shooter;
}  // namespace engine

namespace game {

class GunSound : public engine::Behaviour {
public:
    engine::AssetRef<engine::AudioClip> sound;
    float volume = 1;
    // Each report's pitch is drawn from 1 - pitchSpread to 1 + pitchSpread.
    float pitchSpread = 0.04f;

    void Describe(engine::Fields& f) override;

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    engine::Ref<engine::Shooter> shooter_;
    engine::Ref<engine::AudioEmitter> emitter_;
    int heard_ = 0;
};

}  // namespace game
