#pragma once

// The sound of a World: the voices of every emitter, the listener, the master volume and the
// back end that makes them heard. At the end of every tick each voice takes its emitter's
// pitch, volume and position and moves on by the tick's length (whatever the time scale)
// times its pitch; a voice that reaches the end of a clip it does not loop ends. The master
// limiter (mix_limiter.h) then turns every voice down alike when together they could come
// near full scale.
//
// Installing audio also makes the synthesised sound effects (sound_effects.h) known to the
// resource store, so do it before loading scenes that name them.

#include "platform/audio/audio_back_end.h"
#include "platform/audio/mix_limiter.h"
#include "platform/base/ref.h"
#include "platform/core/world.h"
#include "platform/files/audio_clip.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioEmitter;
class AudioListener;

class AudioSystem : public System {
public:
    explicit AudioSystem(std::unique_ptr<AudioBackEnd> backEnd);
    ~AudioSystem() override;

    // The world's audio; a silent one (null back end and the sound effects) on first use.
    static AudioSystem& Of(World& world);
    // The world's audio if there is any.
    static AudioSystem* Find(const World& world);

    AudioBackEnd& backEnd() const { return *backEnd_; }
    // Swaps the output; what sounds goes on in the new one.
    void SetBackEnd(std::unique_ptr<AudioBackEnd> backEnd);

    float masterVolume() const { return masterVolume_; }
    // Clamped to [0, 1].
    void SetMasterVolume(float volume);
    // The player's volume of the sound effects, on top of the master volume (which the game's
    // mute switch sets); clamped to [0, 1].
    float effectsVolume() const { return effectsVolume_; }
    void SetEffectsVolume(float volume);
    // The player's volume of the music (emitters marked `music`), likewise.
    float musicVolume() const { return musicVolume_; }
    void SetMusicVolume(float volume);
    // The master limiter's factor now (1: the mix is under its ceiling untouched).
    float limiterFactor() const { return limiter_.factor(); }
    // Only clips of these names are heard (all when empty): a way to measure one kind of sound
    // in a recording of the whole game.
    void SetSolo(std::vector<std::string> clipNames) { solo_ = std::move(clipNames); }

    // Voices sounding now.
    std::size_t voiceCount() const { return voices_.size(); }

    // Emitter use. Play returns the new voice's id (0 when nothing could play).
    int Play(AudioEmitter& emitter, AssetRef<AudioClip> clip, bool oneShot, float volumeScale);
    void Stop(int voice);
    void StopAll(const AudioEmitter& emitter);
    bool IsSounding(int voice) const;
    bool IsSounding(const AudioEmitter& emitter) const;

    // Listener use.
    void AddListener(AudioListener& listener);
    void RemoveListener(const AudioListener& listener);

    void EndTick(World& world) override;

private:
    struct Playing {
        Voice voice;
        Ref<AudioEmitter> emitter;
        float volumeScale = 1;
        // The gain before the limiter.
        float unlimited = 0;
        // The drawn frame it started in: every voice a frame starts is heard from the same
        // moment, however many ticks the frame runs after its start.
        std::uint64_t frame = 0;
    };

    // The voice takes its emitter's settings and the gain they give at the listener.
    void Refresh(Playing& playing, const AudioEmitter& emitter, Vec3 ear) const;
    // The limiter's factor for what sounds now, after `elapsed` seconds, put on every voice.
    void Limit(double elapsed, std::uint64_t frame);
    bool Heard(const AudioClip& clip) const;
    // The position of the listening ear, and its facing.
    Vec3 EarPosition() const;
    Quat EarRotation() const;

    std::unique_ptr<AudioBackEnd> backEnd_;
    std::vector<Playing> voices_;
    std::vector<Ref<AudioListener>> listeners_;
    float masterVolume_ = 1;
    float effectsVolume_ = 1;
    float musicVolume_ = 1;
    MixLimiter limiter_;
    std::vector<MixLimiter::Level> levels_;
    std::vector<std::string> solo_;
    int nextVoice_ = 1;
};

// Adds the world's audio (or replaces its back end): OpenAL on the default sound device, or,
// when `headless` or when no device opens (written to the log), the null back end.
void InstallAudio(World& world, bool headless);

}  // namespace engine
