/*
 * Starts a countdown by method name when the effect starts, and plays the splash sound meanwhile
 * if a clip is set.
 */
#include "combat/auto_destroy.h"

#include "platform/audio/audio_emitter.h"
#include "platform/core/world.h"

namespace game {

using namespace engine;

void AutoDestroy::Describe(Fields& f) {
    Behaviour::Describe(f);
    GUNNER_FIELD(f, m_TimeOut);
    GUNNER_FIELD(f, m_DetachChildren);
    GUNNER_FIELD(f, m_WaterSoundFX);
}

void AutoDestroy::DescribeMethods(MethodTable& m) {
    Behaviour::DescribeMethods(m);
    m.Add("DestroyNow", &AutoDestroy::DestroyNow);
}

void AutoDestroy::OnStart() {
    // The name must match the one given in DescribeMethods, since the call is found by that
    // string.
    Invoke("DestroyNow", m_TimeOut);
    if (m_WaterSoundFX) {
        if (auto* audio = GetComponent<AudioEmitter>()) {
            audio->SetClip(m_WaterSoundFX);
            audio->SetRolloff(AudioRolloff::Linear);
            audio->SetPlayOnCreate(true);
            audio->Play();
        }
    }
}

void AutoDestroy::DestroyNow() {
    if (m_DetachChildren) {
        // Children must be let go before the object is destroyed, or they would go with it.
        transform().DetachChildren();
    }
    Destroy(object());
}

}  // namespace game
