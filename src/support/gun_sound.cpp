#include "support/gun_sound.h"

#include "platform/audio/audio_emitter.h"
#include "platform/base/random.h"
#include "platform/core/game_object.h"
#include "platform/fps/shooter.h"

namespace game {

using namespace engine;

void GunSound::Describe(Fields& f) {
    Behaviour::Describe(f);
    GUNNER_FIELD(f, sound);
    GUNNER_FIELD(f, volume);
    GUNNER_FIELD(f, pitchSpread);
}

void GunSound::OnStart() {
    Shooter* shooter = GetComponent<Shooter>();
    if (!shooter && transform().parent()) {
        shooter = transform().parent()->object().GetComponent<Shooter>();
    }
    shooter_ = Ref<Shooter>(shooter);
    emitter_ = Ref<AudioEmitter>(GetComponent<AudioEmitter>());
    heard_ = shooter_ ? shooter_->shotsFired() : 0;
}

void GunSound::OnFrame() {
    if (!shooter_ || !emitter_ || !sound) {
        return;
    }
    const int fired = shooter_->shotsFired();
    if (fired == heard_) {
        return;
    }
    // Rounds fired between two frames come out as one report: the gun fires no faster than
    // a frame or two apart.
    heard_ = fired;
    // One gunner, one gun heard: a gun switched to cuts the other's report short instead of
    // adding to it.
    if (const Transform* rig = shooter_->transform().parent()) {
        for (GunSound* other : rig->object().GetComponentsInChildren<GunSound>()) {
            if (other != this && other->emitter_) {
                other->emitter_->Stop();
            }
        }
    }
    emitter_->SetPitch(random().Range(1 - pitchSpread, 1 + pitchSpread));
    emitter_->PlayOneShot(sound, volume);
}

}  // namespace game
