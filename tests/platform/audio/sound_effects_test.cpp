/*
 * Measures the clips that MakeSoundEffect returns instead of comparing them with stored audio. The
 * table-driven tests walk SoundEffects() and judge samples by peak, RMS level and the step between
 * neighbours, so a new table entry comes under the same bounds. Two tests go through a World
 * instead, where AudioSystem::Of is called before clips are looked up by name.
 */
#include "platform/audio/sound_effects.h"
#include "platform/audio/audio_emitter.h"
#include "platform/audio/audio_system.h"
#include "platform/core/resources.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>

using namespace engine;

namespace {

// Root mean square over the half-open range [from, to). Samples 0.3 and -0.4 give sqrt(0.25 / 2),
// about 0.35. The divisor is at least 1, so an empty range yields 0 and not 0/0.
double Rms(const std::vector<float>& s, std::size_t from, std::size_t to) {
    double sum = 0;
    for (std::size_t i = from; i < to; ++i) {
        sum += double(s[i]) * s[i];
    }
    return std::sqrt(sum / double(std::max<std::size_t>(to - from, 1)));
}

// Sign changes per second: a rough measure of how bright a sound is.
double Crossings(const AudioClip& clip) {
    const auto& s = clip.samples();
    int changes = 0;
    for (std::size_t i = 1; i < s.size(); ++i) {
        // Zero counts as positive here: 0.0, 0.2, -0.1 is one change, not two.
        changes += (s[i - 1] < 0) != (s[i] < 0);
    }
    // Dividing by the length lets clips of different lengths be compared: 300 changes in 0.05 s
    // are 6000 a second.
    return changes / clip.length();
}

TEST(AudioSoundEffects, EveryEffectIsAnAudibleClipWithinFullScale) {
    for (const SoundEffect& effect : SoundEffects()) {
        auto clip = MakeSoundEffect(effect.name);
        ASSERT_NE(clip, nullptr) << effect.name;
        EXPECT_EQ(clip->name(), effect.name);
        EXPECT_EQ(clip->sampleRate(), 44100);
        EXPECT_GT(clip->length(), 0.03f) << effect.name;
        // Effects are short, the wind's gusts a little longer; the themes loop in under a
        // minute.
        const bool theme = effect.name.starts_with("music_");
        EXPECT_LE(clip->length(), theme ? 60.0f : 8.0f) << effect.name;
        const auto& s = clip->samples();
        // The reduction may group samples in any order, which is fine for a maximum of absolute
        // values.
        const float peak = std::transform_reduce(
            s.begin(), s.end(), 0.0f, [](float a, float b) { return std::max(a, b); },
            [](float x) { return std::abs(x); });
        EXPECT_LE(peak, 1.0f) << effect.name;
        EXPECT_GT(peak, 0.3f) << effect.name;
        EXPECT_GT(Rms(s, 0, s.size()), 0.01) << effect.name;
        // The peak alone may not show a NaN, because comparisons with it are false and std::max
        // can drop it.
        EXPECT_TRUE(std::all_of(s.begin(), s.end(), [](float x) { return std::isfinite(x); }))
            << effect.name;
    }
}

TEST(AudioSoundEffects, TheSameNameGivesTheSameSamples) {
    for (const SoundEffect& effect : SoundEffects()) {
        // Two separate calls are compared, so noise that is random from call to call would fail
        // here.
        EXPECT_EQ(MakeSoundEffect(effect.name)->samples(), MakeSoundEffect(effect.name)->samples())
            << effect.name;
    }
}

TEST(AudioSoundEffects, AClipMadeWhenReadKnowsItsLengthAndThenGivesTheSameSamples) {
    for (const SoundEffect& effect : SoundEffects()) {
        const auto made = MakeSoundEffect(effect.name);
        const auto whenRead = MakeSoundEffect(effect.name, SoundMaking::WhenRead);
        // Count and length are read before samples() is called on this clip, so neither check
        // depends on that call.
        EXPECT_EQ(whenRead->sampleCount(), made->samples().size()) << effect.name;
        EXPECT_EQ(whenRead->length(), made->length()) << effect.name;
        EXPECT_EQ(whenRead->samples(), made->samples()) << effect.name;
    }
}

// A silent run plays voices for their length without ever making the samples.
TEST(AudioSoundEffects, ASilentWorldNeverMakesTheSamplesOfWhatItPlays) {
    World world;
    AudioSystem& audio = AudioSystem::Of(world);
    GameObject& source = world.CreateObject("source");
    auto& emitter = source.AddComponent<AudioEmitter>();
    const auto explosion = world.resources().Find<AudioClip>("explosion");
    ASSERT_NE(explosion, nullptr);
    EXPECT_GT(audio.Play(emitter, explosion, true, 1), 0);
    // The length is asked for before samplesMade(), so the last check covers this question as well
    // as Play. Calling samples() here would defeat the test.
    EXPECT_EQ(explosion->length(), 3.0f);
    EXPECT_FALSE(explosion->samplesMade());
}

TEST(AudioSoundEffects, OneShotsFadeAwayAndEndInSilence) {
    for (const SoundEffect& effect : SoundEffects()) {
        if (effect.loops) {
            continue;
        }
        const auto clip = MakeSoundEffect(effect.name);
        const auto& s = clip->samples();
        // In a clip of 44100 samples this is 8820; the opening fifth must have over four times the
        // RMS of the closing one.
        const std::size_t fifth = s.size() / 5;
        EXPECT_GT(Rms(s, 0, fifth), 4 * Rms(s, s.size() - fifth, s.size())) << effect.name;
        EXPECT_NEAR(s.back(), 0.0f, 1e-3f) << effect.name;
    }
}

TEST(AudioSoundEffects, LoopsAreSteadyAndRunOnFromTheirEndIntoTheirStart) {
    for (const SoundEffect& effect : SoundEffects()) {
        if (!effect.loops) {
            continue;
        }
        const auto clip = MakeSoundEffect(effect.name);
        const auto& s = clip->samples();
        double meanStep = 0;
        for (std::size_t i = 1; i < s.size(); ++i) {
            meanStep += std::abs(s[i] - s[i - 1]);
        }
        meanStep /= double(s.size() - 1);
        // The seam is judged against the clip's own average step: with a mean of 0.01, a jump of
        // 0.04 or more from last sample to first fails, as it could click on every pass.
        EXPECT_LT(std::abs(s.front() - s.back()), 4 * meanStep) << effect.name;
        const double first = Rms(s, 0, s.size() / 2);
        const double second = Rms(s, s.size() / 2, s.size());
        // Louder over quieter, so a loop that swells fails just like one that fades.
        EXPECT_LT(std::max(first, second) / std::min(first, second), 1.5) << effect.name;
    }
}

TEST(AudioSoundEffects, TheBlastIsLongAndDeepTheClickShortAndBright) {
    auto explosion = MakeSoundEffect("explosion");
    auto click = MakeSoundEffect("click");
    auto gun = MakeSoundEffect("machinegun");
    EXPECT_GT(explosion->length(), 2.0f);
    EXPECT_LT(click->length(), 0.1f);
    EXPECT_LT(gun->length(), 0.5f);
    // Only the order of the three is fixed, so the sounds can be retuned without new numbers here.
    EXPECT_LT(Crossings(*explosion), Crossings(*gun));
    EXPECT_LT(Crossings(*gun), Crossings(*click));
}

TEST(AudioSoundEffects, UnknownNamesMakeNothing) {
    EXPECT_EQ(MakeSoundEffect("kazoo"), nullptr);
    EXPECT_EQ(MakeSoundEffect(""), nullptr);
}

TEST(AudioSoundEffects, AudioMakesThemFoundByNameOnceAndKept) {
    World world;
    AudioSystem::Of(world);
    auto first = world.resources().Find<AudioClip>("splash");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->name(), "splash");
    // This compares pointers, not samples: the second lookup must return the very same clip.
    EXPECT_EQ(world.resources().Find<AudioClip>("splash"), first);
    EXPECT_EQ(world.resources().Find<AudioClip>("kazoo"), nullptr);
}

}  // namespace
