/*
 * Runs the voices of a world from start to end and reports them to a back end. Play builds a voice
 * from its emitter, limits the mix and starts it; EndTick then refreshes, advances and ends
 * voices, limits again and passes on the rest. Gain is worked out in two stages: Refresh computes
 * the unlimited gain, and Limit scales it by one factor shared by all voices. A voice's end is
 * decided here from its cursor, not by the back end.
 */
#include "platform/audio/audio_system.h"

#include "platform/audio/audio_emitter.h"
#include "platform/audio/audio_listener.h"
#include "platform/audio/null_audio_back_end.h"
#include "platform/audio/openal_back_end.h"
#include "platform/audio/sound_effects.h"
#include "platform/base/log.h"
#include "platform/core/resources.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Float frame times add up to a hair under the clip's length.
constexpr double kEndSlack = 1e-6;

// The back end is examined before it is moved away. A null pointer counts as unheard, which agrees
// with the constructor putting a null back end in its place.
AudioSystem& AddAudio(World& world, std::unique_ptr<AudioBackEnd> backEnd) {
    const bool heard = backEnd && backEnd->name() != "null";
    AddSoundEffects(world.resources(), heard ? SoundMaking::WhenLookedUp : SoundMaking::WhenRead);
    return world.AddSystem<AudioSystem>(std::move(backEnd));
}
}  // namespace

AudioSystem::AudioSystem(std::unique_ptr<AudioBackEnd> backEnd) : backEnd_(std::move(backEnd)) {
    if (!backEnd_) {
        backEnd_ = std::make_unique<NullAudioBackEnd>();
    }
}

// The back end hears of the end of each voice while it still exists; members are destroyed after
// this body.
AudioSystem::~AudioSystem() {
    for (const Playing& playing : voices_) {
        backEnd_->Stop(playing.voice);
    }
}

AudioSystem& AudioSystem::Of(World& world) {
    if (AudioSystem* found = Find(world)) {
        return *found;
    }
    return AddAudio(world, std::make_unique<NullAudioBackEnd>());
}

AudioSystem* AudioSystem::Find(const World& world) {
    return world.FindSystem<AudioSystem>();
}

// The order matters: voices are stopped on the old back end before it is destroyed, and the new
// one knows the ear before any voice starts. Cursors are kept, so a sound 3 s into its clip goes
// on from 3 s. A null argument changes nothing.
void AudioSystem::SetBackEnd(std::unique_ptr<AudioBackEnd> backEnd) {
    if (!backEnd) {
        return;
    }
    for (const Playing& playing : voices_) {
        backEnd_->Stop(playing.voice);
    }
    backEnd_ = std::move(backEnd);
    backEnd_->SetListener(EarPosition(), EarRotation());
    for (const Playing& playing : voices_) {
        backEnd_->Start(playing.voice);
    }
}

void AudioSystem::SetMasterVolume(float volume) {
    masterVolume_ = std::clamp(volume, 0.0f, 1.0f);
}

void AudioSystem::SetEffectsVolume(float volume) {
    effectsVolume_ = std::clamp(volume, 0.0f, 1.0f);
}

void AudioSystem::SetMusicVolume(float volume) {
    musicVolume_ = std::clamp(volume, 0.0f, 1.0f);
}

bool AudioSystem::Heard(const AudioClip& clip) const {
    return solo_.empty() || std::find(solo_.begin(), solo_.end(), clip.name()) != solo_.end();
}

// Sets gains on the voices but tells the back end nothing; callers must follow with Update or
// Start. With a factor of 0.8, an unlimited gain of 0.5 becomes 0.4.
void AudioSystem::Limit(double elapsed, std::uint64_t frame) {
    levels_.clear();
    for (const Playing& p : voices_) {
        // A voice this frame started has not been heard yet, whatever ticks counted since.
        const double heard = p.frame == frame ? 0.0 : p.voice.cursor;
        levels_.push_back({p.voice.clip, heard, p.voice.pitch, p.voice.loop, p.unlimited});
    }
    const float factor = limiter_.Update(levels_, elapsed);
    for (Playing& p : voices_) {
        p.voice.gain = p.unlimited * factor;
    }
}

int AudioSystem::Play(AudioEmitter& emitter, AssetRef<AudioClip> clip, bool oneShot,
                      float volumeScale) {
    // Turning away clips without samples or a valid rate also protects EndTick, which divides a
    // looping cursor by the clip's length.
    if (!clip || clip->sampleCount() == 0 || clip->sampleRate() <= 0) {
        return 0;
    }
    Playing playing;
    playing.voice.id = nextVoice_++;
    playing.voice.clip = std::move(clip);
    playing.voice.oneShot = oneShot;
    playing.emitter = Ref<AudioEmitter>(emitter);
    playing.volumeScale = volumeScale;
    Refresh(playing, emitter, EarPosition());
    // Limit compares this with the current frame to count the voice as unheard, even if several
    // ticks advance its cursor within the frame.
    playing.frame = emitter.world().clock().frameCount();
    voices_.push_back(std::move(playing));
    // A loud new sound turns the others down before it starts, not a frame later.
    const float before = limiter_.factor();
    Limit(0, voices_.back().frame);
    // Only a drop is urgent; a risen factor reaches the other voices with the Update calls of
    // EndTick. The loop leaves out the last voice, which the back end has not started yet.
    if (limiter_.factor() < before) {
        for (std::size_t i = 0; i + 1 < voices_.size(); ++i) {
            backEnd_->Update(voices_[i].voice);
        }
    }
    backEnd_->Start(voices_.back().voice);
    return voices_.back().voice.id;
}

void AudioSystem::Stop(int voice) {
    auto it = std::find_if(voices_.begin(), voices_.end(),
                           [voice](const Playing& p) { return p.voice.id == voice; });
    if (it != voices_.end()) {
        backEnd_->Stop(it->voice);
        voices_.erase(it);
    }
}

// Matches by emitter, so it takes the clip's voice and the one-shots together.
void AudioSystem::StopAll(const AudioEmitter& emitter) {
    std::erase_if(voices_, [&](const Playing& p) {
        if (p.emitter.get() != &emitter) {
            return false;
        }
        backEnd_->Stop(p.voice);
        return true;
    });
}

bool AudioSystem::IsSounding(int voice) const {
    return voice != 0 && std::any_of(voices_.begin(), voices_.end(),
                                     [voice](const Playing& p) { return p.voice.id == voice; });
}

bool AudioSystem::IsSounding(const AudioEmitter& emitter) const {
    return std::any_of(voices_.begin(), voices_.end(),
                       [&](const Playing& p) { return p.emitter.get() == &emitter; });
}

// Removing it first avoids duplicates and moves a listener that is enabled again to the end, where
// the ear is looked for first.
void AudioSystem::AddListener(AudioListener& listener) {
    RemoveListener(listener);
    listeners_.emplace_back(listener);
}

void AudioSystem::RemoveListener(const AudioListener& listener) {
    std::erase_if(listeners_,
                  [&](const Ref<AudioListener>& l) { return !l || l.get() == &listener; });
}

// Searches from the newest back, skipping listeners that are gone; without one, the ear is at the
// origin.
Vec3 AudioSystem::EarPosition() const {
    for (auto it = listeners_.rbegin(); it != listeners_.rend(); ++it) {
        if (*it) {
            return (*it)->transform().position();
        }
    }
    return Vec3{0, 0, 0};
}

Quat AudioSystem::EarRotation() const {
    for (auto it = listeners_.rbegin(); it != listeners_.rend(); ++it) {
        if (*it) {
            return (*it)->transform().rotation();
        }
    }
    return Identity();
}

// Example: volume 0.8 at scale 0.5 gives 0.4; logarithmic rolloff at distance 4 with minimum 1
// makes it 0.1; a bus of 0.5 under full master gives 0.05 unlimited. Negative pitch and volume
// count as 0. A clip left out by the solo list gets gain 0 but keeps its voice, so its timing is
// unchanged.
void AudioSystem::Refresh(Playing& playing, const AudioEmitter& emitter, Vec3 ear) const {
    Voice& voice = playing.voice;
    voice.loop = !voice.oneShot && emitter.loop;
    voice.pitch = std::max(emitter.pitch, 0.0f);
    voice.volume = std::max(emitter.volume * playing.volumeScale, 0.0f);
    voice.spatial = emitter.spatial;
    voice.position = emitter.transform().position();
    float rolloff = 1.0f;
    if (voice.spatial) {
        rolloff = RolloffGain(emitter.rolloff, glm::distance(voice.position, ear),
                              emitter.minDistance, emitter.maxDistance);
    }
    const float bus = emitter.music ? musicVolume_ : effectsVolume_;
    playing.unlimited = Heard(*voice.clip) ? voice.volume * rolloff * masterVolume_ * bus : 0.0f;
    voice.gain = playing.unlimited * limiter_.factor();
}

void AudioSystem::EndTick(World& world) {
    const Vec3 ear = EarPosition();
    backEnd_->SetListener(ear, EarRotation());
    const double elapsed = world.clock().unscaledDeltaTime();
    // Ended voices leave the list before Limit runs, so they no longer weigh on the mix. An
    // emitter that is gone is tested first, because Refresh reads from it.
    std::erase_if(voices_, [&](Playing& playing) {
        if (!playing.emitter) {
            backEnd_->Stop(playing.voice);
            return true;
        }
        Refresh(playing, *playing.emitter, ear);
        const double length = playing.voice.clip->length();
        // At pitch 2, a tick of 0.02 s moves the cursor 0.04 s. At pitch 0 the cursor stands still
        // while playedFor grows, so the voice does not end.
        playing.voice.cursor += elapsed * playing.voice.pitch;
        playing.voice.playedFor += elapsed;
        if (playing.voice.cursor + kEndSlack < length) {
            return false;
        }
        if (!playing.voice.loop) {
            playing.voice.cursor = length;
            backEnd_->Stop(playing.voice);
            return true;
        }
        // Keeps the overshoot so that loops stay in time: in a 2 s clip, a cursor of 2.04 wraps to
        // 0.04, not to 0.
        playing.voice.cursor = std::fmod(playing.voice.cursor, length);
        return false;
    });
    // Runs after the cursors have moved and before the updates, so the back end gets gains that
    // match the new positions.
    Limit(elapsed, world.clock().frameCount());
    for (const Playing& playing : voices_) {
        backEnd_->Update(playing.voice);
    }
}

void InstallAudio(World& world, bool headless) {
    std::unique_ptr<AudioBackEnd> backEnd;
    if (!headless) {
        backEnd = OpenAlBackEnd::Open();
        if (!backEnd) {
            Log::Warning("No sound device could be opened; the game runs silent");
        }
    }
    if (!backEnd) {
        backEnd = std::make_unique<NullAudioBackEnd>();
    }
    // An existing system keeps its voices, listeners and volumes and changes only its output;
    // adding another would lose them.
    if (AudioSystem* existing = AudioSystem::Find(world)) {
        existing->SetBackEnd(std::move(backEnd));
    } else {
        AddAudio(world, std::move(backEnd));
    }
}

}  // namespace engine
