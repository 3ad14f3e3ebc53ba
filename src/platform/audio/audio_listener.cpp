/*
 * Ties each listener's enabled state to the AudioSystem's list of ears and hands the master volume
 * on to that system. Enabling a listener or setting the volume may create the system; disabling
 * and reading never do.
 */
#include "platform/audio/audio_listener.h"

#include "platform/audio/audio_system.h"
#include "platform/core/game_object.h"

namespace engine {

void AudioListener::SetMasterVolume(World& world, float volume) {
    AudioSystem::Of(world).SetMasterVolume(volume);
}

float AudioListener::MasterVolume(World& world) {
    const AudioSystem* audio = AudioSystem::Find(world);
    return audio ? audio->masterVolume() : 1.0f;
}

void AudioListener::OnEnable() {
    AudioSystem::Of(world()).AddListener(*this);
}

void AudioListener::OnDisable() {
    if (AudioSystem* audio = AudioSystem::Find(world())) {
        audio->RemoveListener(*this);
    }
}

}  // namespace engine
