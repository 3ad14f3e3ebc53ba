#pragma once

// A sound source on a scene object. It plays its own clip (Play) and any number of one-shots
// on top (PlayOneShot), all at the emitter's current pitch, volume and position.
//
// Time: a clip of L seconds at pitch p sounds for L / p seconds of real frame time, so a
// paused game (time scale 0) still lets a sound finish; sounds that must follow slow motion
// set their pitch from the time scale before playing. Pitch and volume changes apply at once
// to what is sounding. Pitch 0 holds the sound where it is (it still counts as playing).
//
// An emitter sounds only while enabled on an active object: disabling it, deactivating or
// removing its object stops everything it plays. Emitters work without any set-up; the first
// sound adds a silent audio system to the world if none was installed.

#include "platform/audio/audio_rolloff.h"
#include "platform/core/component.h"
#include "platform/files/audio_clip.h"

namespace engine {

class AudioEmitter : public Component {
public:
    AssetRef<AudioClip> clip;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    // Plays `clip` whenever the emitter becomes enabled on an active object: at creation, and
    // again when a deactivated object comes back.
    bool playOnCreate = false;
    AudioRolloff rolloff = AudioRolloff::Logarithmic;
    float minDistance = 1;
    float maxDistance = 500;
    // False for sounds heard the same wherever the listener is (interface clicks).
    bool spatial = true;
    // Music: heard at the player's music volume instead of the effects volume.
    bool music = false;

    void Describe(Fields& fields) override;
    static void DescribeMethods(MethodTable& methods);

    // Plays `clip` from its start, ending what `clip` played before; one-shots go on.
    void Play();
    // Plays `sound` once on top of whatever sounds, at `volumeScale` times the volume; it
    // never loops.
    void PlayOneShot(AssetRef<AudioClip> sound, float volumeScale = 1);
    void PlayOneShot(const AudioClip& sound, float volumeScale = 1);
    // Ends the clip and every one-shot.
    void Stop();
    // The clip or any one-shot is still sounding.
    bool isPlaying() const;

    // Changing the clip ends what the old one played.
    void SetClip(AssetRef<AudioClip> newClip);
    void SetVolume(float newVolume) { volume = newVolume; }
    void SetPitch(float newPitch) { pitch = newPitch; }
    void SetLoop(bool newLoop) { loop = newLoop; }
    void SetPlayOnCreate(bool play) { playOnCreate = play; }
    void SetRolloff(AudioRolloff newRolloff) { rolloff = newRolloff; }
    void SetDistances(float newMinDistance, float newMaxDistance);
    void SetSpatial(bool newSpatial) { spatial = newSpatial; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // Placed in a world, enabled and on an active object.
    bool CanSound() const;

    int clipVoice_ = 0;
};

}  // namespace engine
