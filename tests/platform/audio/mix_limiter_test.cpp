/*
 * Checks that loud moments are turned down to stay under a ceiling while quiet ones pass
 * unchanged. The fixture plays the device's part: for each frame it adds up the sounding voices'
 * samples at their current gain, and the peak of that sum is what the limiter is judged by. Other
 * tests read the limiter's factor as it falls, holds and recovers, ask it directly for the loudest
 * sample ahead, and check that music, effects and solo settings each reach the gain.
 */
#include "audio_fixture.h"

#include "platform/audio/mix_limiter.h"
#include "platform/audio/sound_effects.h"
#include "platform/core/behaviour.h"
#include "platform/core/resources.h"

#include <algorithm>
#include <cmath>
#include <map>

using namespace engine;
using testing_audio::AudioTest;
using testing_audio::kFrame;

namespace {

// What the device would output: every sounding voice's samples at the gain it had in each
// frame, added up. Mono, which is the loudest a panned mix can be in either channel.
class Mixdown : public AudioTest {
protected:
    void Listen(float seconds) {
        const int frames = static_cast<int>(seconds / kFrame);
        // Each frame is mixed before the world steps, so playedFor still marks where that frame
        // begins in the clip. With the order turned round, the first frame of every sound would be
        // lost.
        for (int f = 0; f < frames; ++f) {
            for (const PlayRecord& voice : heard().sounding()) {
                Add(voice, f);
            }
            Frames(1);
        }
    }

    float Peak() const {
        float peak = 0;
        for (float s : out) {
            peak = std::max(peak, std::abs(s));
        }
        return peak;
    }

    std::vector<float> out;
    std::map<std::string, AssetRef<AudioClip>> clips;

private:
    void Add(const PlayRecord& voice, int frame) {
        // The play record carries only a clip's name, so the effect is made from that name once
        // and kept for later frames.
        auto& clip = clips[voice.clip];
        if (!clip) {
            clip = MakeSoundEffect(voice.clip);
        }
        // 735 samples a frame at 44100 a second. Frame 2 therefore starts at sample 1470 of the
        // mix.
        const std::size_t perFrame = 44100 / 60;
        // Time played equals the place in the clip only at pitch 1, which the sounds mixed here
        // keep.
        const auto from = static_cast<std::size_t>(voice.playedFor * 44100);
        const std::size_t at = static_cast<std::size_t>(frame) * perFrame;
        out.resize(std::max(out.size(), at + perFrame), 0.0f);
        const auto& s = clip->samples();
        // The copy ends with the clip and does not wrap, so a looping voice would fall silent here
        // after its first turn.
        for (std::size_t i = 0; i < perFrame && from + i < s.size(); ++i) {
            out[at + i] += s[from + i] * voice.gain;
        }
    }
};

TEST_F(Mixdown, ACrashOfTwoBlastsAndASplashAtOnceStaysUnderMinusOneDecibel) {
    // A wreck meeting the sea near the gun: the explosions start in the same instant, so they
    // add up sample for sample.
    AddSoundEffects(world.resources());
    for (const char* name : {"explosion", "explosion", "splash", "machinegun", "gatling"}) {
        GameObject& o = world.CreateObject(name);
        auto& emitter = o.AddComponent<AudioEmitter>();
        emitter.spatial = false;
        emitter.PlayOneShot(world.resources().Find<AudioClip>(name));
    }
    Listen(3.2f);
    // One decibel below full scale is 10^(-1/20), about 0.891.
    EXPECT_LE(Peak(), std::pow(10.0f, -1.0f / 20.0f));
    EXPECT_GT(Peak(), 0.5f) << "turned down, not silenced";
}

TEST_F(Mixdown, AQuietMixIsLeftAsItIsAndTheFactorComesBackAfterABurst) {
    AddSoundEffects(world.resources());
    GameObject& o = world.CreateObject("Gun");
    auto& gun = o.AddComponent<AudioEmitter>();
    gun.spatial = false;
    gun.volume = 0.5f;
    gun.PlayOneShot(world.resources().Find<AudioClip>("machinegun"));
    Frames(1);
    EXPECT_FLOAT_EQ(AudioSystem::Of(world).limiterFactor(), 1.0f);
    EXPECT_FLOAT_EQ(heard().sounding().front().gain, 0.5f);

    for (int i = 0; i < 4; ++i) {
        // The scale of 2 cancels the emitter's volume of 0.5, so four explosions start together at
        // full volume.
        gun.PlayOneShot(world.resources().Find<AudioClip>("explosion"), 2.0f);
    }
    Frames(1);
    const float low = AudioSystem::Of(world).limiterFactor();
    EXPECT_LT(low, 0.25f);
    Frames(10);
    EXPECT_LT(AudioSystem::Of(world).limiterFactor(), 0.5f) << "held while the blasts sound";
    // Stop ends the one-shots too, leaving nothing to hold the factor down.
    gun.Stop();
    // Ten frames, a sixth of a second, show the release under way; the further two seconds bring
    // the factor almost back to 1.
    Frames(10);
    const float part = AudioSystem::Of(world).limiterFactor();
    EXPECT_GT(part, low) << "released, slowly";
    EXPECT_LT(part, 1.0f);
    Frames(120);
    EXPECT_GT(AudioSystem::Of(world).limiterFactor(), 0.99f);
}

// Plays its clip once every tick.
class EveryTick : public Behaviour {
public:
    AssetRef<AudioClip> clip;

protected:
    // The emitter must sit on the same object, as the result is used without a null check.
    void OnFrame() override { GetComponent<AudioEmitter>()->PlayOneShot(clip, 0.5f); }
};

TEST_F(Mixdown, VoicesThatOneSlowFramesTicksStartAreHeardTogetherAndLimitedSo) {
    // A frame that runs four ticks starts four reports at one moment of the sound, though the
    // ticks count the first of them three ticks old by the end.
    AddSoundEffects(world.resources());
    GameObject& gun = world.CreateObject("Gun");
    gun.AddComponent<AudioEmitter>().spatial = false;
    gun.AddComponent<EveryTick>().clip = world.resources().Find<AudioClip>("gatling");
    world.StepFrame(4 * kFrame);
    const auto clip = MakeSoundEffect("gatling");
    float peak = 0;
    for (float s : clip->samples()) {
        peak = std::max(peak, std::abs(s));
    }
    float together = 0;
    for (const PlayRecord& voice : heard().sounding()) {
        // Gain times the clip's highest peak, summed over the voices, is the worst case if all the
        // peaks meet, so the bound holds however the voices are offset.
        together += voice.gain * peak;
    }
    EXPECT_GE(heard().sounding().size(), 4u);
    EXPECT_LE(together, MixLimiter::kCeiling + 1e-4f);
}

TEST(MixLimiterPeaks, TheLoudestSampleAheadWrapsOnlyForLoops) {
    std::vector<float> samples(1000, 0.1f);
    // At 1000 samples a second this lone peak lies at 0.05 s.
    samples[50] = 0.9f;
    auto clip = std::make_shared<AudioClip>("blip", 1000, samples);
    MixLimiter limiter;
    EXPECT_FLOAT_EQ(limiter.PeakAhead(clip, 0.0, 0.1, false), 0.9f);
    EXPECT_FLOAT_EQ(limiter.PeakAhead(clip, 0.5, 0.1, false), 0.1f);
    // From 0.95 s the window reaches past the 1 s end. A single play stops there and sees 0.1,
    // while a loop wraps round to 0.15 s and meets the peak.
    EXPECT_FLOAT_EQ(limiter.PeakAhead(clip, 0.95, 0.2, false), 0.1f);
    EXPECT_FLOAT_EQ(limiter.PeakAhead(clip, 0.95, 0.2, true), 0.9f);
    // This clip makes its samples on demand. Asking for its peak gives 0, although the samples
    // would all be 1, so the maker was not run for it.
    auto unmade = std::make_shared<AudioClip>("later", 1000, 1000,
                                              [] { return std::vector<float>(1000, 1.0f); });
    EXPECT_FLOAT_EQ(limiter.PeakAhead(unmade, 0.0, 0.1, false), 0.0f) << "a silent run's clip";
}

TEST_F(Mixdown, MusicFollowsItsOwnVolumeAndEffectsTheirs) {
    auto& audio = AudioSystem::Of(world);
    audio.SetEffectsVolume(0.5f);
    audio.SetMusicVolume(0.25f);
    GameObject& o = world.CreateObject("Band");
    auto& band = o.AddComponent<AudioEmitter>();
    band.music = true;
    band.spatial = false;
    band.SetClip(testing_audio::Tone("theme", 2));
    band.Play();
    GameObject& g = world.CreateObject("Gun");
    auto& gun = g.AddComponent<AudioEmitter>();
    gun.spatial = false;
    gun.SetClip(testing_audio::Tone("shot", 2));
    gun.Play();
    Frames(1);
    // Both emitters are at volume 1 and the tones peak at 0.25, too quiet for the limiter to act,
    // so the gain is just the group's volume.
    EXPECT_FLOAT_EQ(heard().Latest("theme")->gain, 0.25f);
    EXPECT_FLOAT_EQ(heard().Latest("shot")->gain, 0.5f);
    audio.SetSolo({"shot"});
    Frames(1);
    EXPECT_FLOAT_EQ(heard().Latest("theme")->gain, 0.0f) << "only the solo clip is heard";
    EXPECT_FLOAT_EQ(heard().Latest("shot")->gain, 0.5f);
}

}  // namespace
