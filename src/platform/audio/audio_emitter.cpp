/*
 * Lets a scene object start and stop sounds, while the world's AudioSystem owns the voices. The
 * emitter remembers one voice id, that of its own clip; one-shots are found again only through the
 * emitter they belong to. Enabling may start the clip, and disabling ends everything.
 */
#include "platform/audio/audio_emitter.h"

#include "platform/audio/audio_system.h"
#include "platform/base/log.h"
#include "platform/core/game_object.h"
#include "platform/core/resources.h"
#include "platform/core/world.h"

namespace engine {

void AudioEmitter::Describe(Fields& fields) {
    Component::Describe(fields);
    GUNNER_FIELD(fields, clip);
    GUNNER_FIELD(fields, volume);
    GUNNER_FIELD(fields, pitch);
    GUNNER_FIELD(fields, loop);
    GUNNER_FIELD(fields, playOnCreate);
    GUNNER_FIELD(fields, rolloff);
    GUNNER_FIELD(fields, minDistance);
    GUNNER_FIELD(fields, maxDistance);
    GUNNER_FIELD(fields, spatial);
    GUNNER_FIELD(fields, music);
}

void AudioEmitter::DescribeMethods(MethodTable& methods) {
    Component::DescribeMethods(methods);
    methods.Add("Play", &AudioEmitter::Play);
    methods.Add("Stop", &AudioEmitter::Stop);
}

bool AudioEmitter::CanSound() const {
    return object().inWorld() && isActiveAndEnabled();
}

// Stopping the old voice first keeps the clip from overlapping itself. The stored id may be 0 or
// belong to a voice that has ended; ids count upward from 1, so such a Stop matches nothing.
void AudioEmitter::Play() {
    if (!CanSound()) {
        Log::Debug("Audio emitter on " + object().name() + " cannot play while disabled");
        return;
    }
    AudioSystem& audio = AudioSystem::Of(world());
    audio.Stop(clipVoice_);
    clipVoice_ = audio.Play(*this, clip, false, 1.0f);
}

void AudioEmitter::PlayOneShot(AssetRef<AudioClip> sound, float volumeScale) {
    if (!CanSound()) {
        Log::Debug("Audio emitter on " + object().name() + " cannot play while disabled");
        return;
    }
    AudioSystem::Of(world()).Play(*this, std::move(sound), true, volumeScale);
}

void AudioEmitter::PlayOneShot(const AudioClip& sound, float volumeScale) {
    // Checked here as well, before world() is used and before a clip is looked up or copied for
    // nothing.
    if (!CanSound()) {
        return;
    }
    // The voice must own what it plays: share the stored clip when this is it, else a copy.
    AssetRef<AudioClip> shared = world().resources().Find<AudioClip>(sound.name());
    // Compares addresses, not names: another clip stored under the same name must not be played in
    // place of `sound`.
    if (shared.get() != &sound) {
        shared = std::make_shared<AudioClip>(sound.name(), sound.sampleRate(), sound.samples());
    }
    PlayOneShot(std::move(shared), volumeScale);
}

// Uses Find rather than Of, so that stopping never adds an audio system to a world that has none.
void AudioEmitter::Stop() {
    if (object().inWorld()) {
        if (AudioSystem* audio = AudioSystem::Find(world())) {
            audio->StopAll(*this);
        }
    }
    clipVoice_ = 0;
}

bool AudioEmitter::isPlaying() const {
    if (!object().inWorld()) {
        return false;
    }
    const AudioSystem* audio = AudioSystem::Find(world());
    return audio && audio->IsSounding(*this);
}

// Setting the same clip again lets it play on. A new clip is not started here, and one-shots
// continue.
void AudioEmitter::SetClip(AssetRef<AudioClip> newClip) {
    if (newClip == clip) {
        return;
    }
    if (object().inWorld()) {
        if (AudioSystem* audio = AudioSystem::Find(world())) {
            audio->Stop(clipVoice_);
        }
    }
    clipVoice_ = 0;
    clip = std::move(newClip);
}

void AudioEmitter::SetDistances(float newMinDistance, float newMaxDistance) {
    minDistance = newMinDistance;
    maxDistance = newMaxDistance;
}

void AudioEmitter::OnEnable() {
    // Without the clip test, Play would add an audio system even with nothing to play.
    if (playOnCreate && clip) {
        Play();
    }
}

void AudioEmitter::OnDisable() {
    Stop();
}

}  // namespace engine
