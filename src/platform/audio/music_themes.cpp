#include "platform/audio/biquad_filter.h"
#include "platform/audio/sound_recipes.h"
#include "platform/audio/sound_synthesis.h"
#include "platform/audio/white_noise.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <map>

namespace engine::recipes {

using namespace synth;

// The game's two themes, written here as notes and played by a few small instruments made of
// sine partials: a slow, broad one in D minor for the menu and a driving one in A minor for
// battle. Every note is added on its own, so a theme costs its notes' length, not its voices
// times its length.

namespace {

// A sine read from a table: the themes need tens of millions of partials.
float Sine(float turns) {
    static const auto table = [] {
        std::array<float, 4097> t{};
        for (std::size_t i = 0; i < t.size(); ++i) {
            t[i] = std::sin(kTwoPi * static_cast<float>(i) / 4096.0f);
        }
        return t;
    }();
    const float x = (turns - std::floor(turns)) * 4096.0f;
    const auto i = static_cast<std::size_t>(x);
    const float f = x - static_cast<float>(i);
    return table[i] + (table[i + 1] - table[i]) * f;
}

float Hertz(int midi) {
    return 440.0f * std::pow(2.0f, static_cast<float>(midi - 69) / 12.0f);
}

struct Instrument {
    std::array<float, 5> partials;
    float attack;
    // Held notes sustain at this share of their peak; then they decay with `release`.
    float sustain;
    float decay;
    float release;
    float vibrato;  // share of a semitone
    float detune;   // a second voice this much sharper (a share of the pitch), 0 for none
};

constexpr Instrument kStrings{{1, 0.5f, 0.3f, 0.15f, 0.08f}, 0.3f, 1.0f, 1.0f, 0.5f, 0.0f, 0.003f};
constexpr Instrument kHorn{{1, 0.55f, 0.35f, 0.2f, 0.1f}, 0.05f, 0.8f, 0.4f, 0.25f, 0.12f, 0};
constexpr Instrument kBass{{1, 0.45f, 0.25f, 0, 0}, 0.01f, 0.0f, 0.5f, 0.15f, 0, 0};
constexpr Instrument kStab{{1, 0.6f, 0.4f, 0.25f, 0.15f}, 0.015f, 0.3f, 0.12f, 0.12f, 0, 0.004f};

class Score {
public:
    Score(float beatsPerMinute, int bars) : beat_(60.0f / beatsPerMinute), bars_(bars) {
        // One bar more, for what still sounds as the loop comes round.
        out_ = Silence(seconds() + 4 * beat_);
    }
    float seconds() const { return static_cast<float>(bars_) * 4 * beat_; }

    void Note(const Instrument& in, float atBeat, float beats, int midi, float level) {
        const std::vector<float>& wave = WaveOf(in);
        const std::size_t first = SampleAt(atBeat * beat_);
        if (first >= out_.size()) {
            return;
        }
        const std::size_t count =
            std::min(SampleAt(beats * beat_ + in.release * 3), out_.size() - first);
        const std::size_t attack = std::max<std::size_t>(SampleAt(in.attack), 1);
        const std::size_t release = SampleAt(beats * beat_);
        const float decayStep = std::exp(-1.0f / (in.decay * kSampleRate));
        const float releaseStep = std::exp(-1.0f / (in.release * kSampleRate));
        const float pitch = Hertz(midi);
        float* out = out_.data() + first;
        float decay = 1;
        float fade = level;
        std::uint32_t phase = 0;
        std::uint32_t phase2 = 0;
        std::uint32_t step = Step(pitch);
        const std::uint32_t step2 = Step(pitch * (1 + in.detune));
        for (std::size_t i = 0; i < count; ++i) {
            float envelope = i < attack ? static_cast<float>(i) / static_cast<float>(attack)
                                        : in.sustain + (1 - in.sustain) * decay;
            decay = i < attack ? decay : decay * decayStep;
            envelope *= fade;
            fade = i < release ? fade : fade * releaseStep;
            if (in.vibrato > 0 && i % 64 == 0) {
                const float t = TimeOf(i);
                step = Step(pitch *
                            (1 + 0.0595f * in.vibrato * std::min(t / 0.4f, 1.0f) * Sine(5.5f * t)));
            }
            phase += step;
            float s = Read(wave, phase);
            if (in.detune > 0) {
                phase2 += step2;
                s += Read(wave, phase2);
            }
            out[i] += s * envelope;
        }
    }

    // A chord of the root's triad (minor or major) around the middle of the keyboard.
    void Chord(const Instrument& in, float atBeat, float beats, int root, bool minor, float level) {
        for (int step : {0, minor ? 3 : 4, 7}) {
            int midi = root + step;
            while (midi < 55) {
                midi += 12;
            }
            while (midi > 67) {
                midi -= 12;
            }
            Note(in, atBeat, beats, midi, level);
        }
    }

    void Drum(float atBeat, float level, float pitch, float tau, float noiseLevel,
              WhiteNoise& noise) {
        const std::size_t first = SampleAt(atBeat * beat_);
        auto body = BiquadFilter::BandPass(1800, 0.8f, kSampleRate);
        float phase = 0;
        for (std::size_t i = 0; i < SampleAt(tau * 6) && first + i < out_.size(); ++i) {
            const float t = TimeOf(i);
            phase += pitch * (1 + 1.5f * Decay(t, 0.02f)) / kSampleRate;
            float s = Sine(phase) * AttackDecay(t, 0.002f, tau);
            s += body.Process(noise.Next()) * noiseLevel * Decay(t, tau * 0.6f);
            out_[first + i] += s * level;
        }
    }

    // The loop: what sounds past its end is laid over its start, as it would be heard when
    // the theme comes round again.
    std::vector<float> Finish(float peak) {
        const std::size_t length = SampleAt(seconds());
        std::vector<float> loop(out_.begin(), out_.begin() + static_cast<std::ptrdiff_t>(length));
        for (std::size_t i = length; i < out_.size(); ++i) {
            loop[i - length] += out_[i];
        }
        Normalize(loop, peak);
        return loop;
    }

private:
    static constexpr std::size_t kWave = 2048;

    // One period of the instrument's partials, read at any pitch.
    const std::vector<float>& WaveOf(const Instrument& in) {
        std::vector<float>& wave = waves_[&in];
        if (wave.empty()) {
            wave.assign(kWave + 1, 0.0f);
            for (std::size_t i = 0; i <= kWave; ++i) {
                const float turns = static_cast<float>(i) / static_cast<float>(kWave);
                for (std::size_t k = 0; k < in.partials.size(); ++k) {
                    wave[i] += in.partials[k] * Sine(turns * static_cast<float>(k + 1));
                }
            }
        }
        return wave;
    }
    // Phases are fractions of a turn in 32 bits, so they wrap by themselves.
    static std::uint32_t Step(float hertz) {
        return static_cast<std::uint32_t>(hertz / kSampleRate * 4294967296.0f);
    }
    static float Read(const std::vector<float>& wave, std::uint32_t phase) {
        const std::uint32_t i = phase >> 21;
        const float f = static_cast<float>(phase & 0x1fffff) * (1.0f / 2097152.0f);
        return wave[i] + (wave[i + 1] - wave[i]) * f;
    }

    std::map<const Instrument*, std::vector<float>> waves_;
    float beat_;
    int bars_;
    std::vector<float> out_;
};

struct Bar {
    int root;
    bool minor;
    // The tune over it: (beats, note) pairs; note 0 rests.
    std::initializer_list<std::array<float, 2>> tune;
};

constexpr float kPeak = 0.5f;

}  // namespace

std::vector<float> MenuTheme() {
    // D minor, broad: strings, a horn tune, the bass on the root and the fifth.
    const std::initializer_list<Bar> bars{
        {50, true, {{2, 69}, {1, 74}, {1, 76}}},  {46, false, {{3, 77}, {1, 74}}},
        {53, false, {{2, 72}, {1, 69}, {1, 72}}}, {48, false, {{2, 76}, {2, 67}}},
        {50, true, {{2, 74}, {1, 77}, {1, 81}}},  {55, true, {{3, 79}, {1, 77}}},
        {57, false, {{2, 76}, {2, 73}}},          {57, false, {{4, 69}}},
        {46, false, {{2, 77}, {2, 74}}},          {53, false, {{1, 72}, {1, 77}, {2, 81}}},
        {48, false, {{2, 79}, {1, 76}, {1, 72}}}, {50, true, {{4, 74}}},
        {55, true, {{1, 70}, {1, 74}, {2, 79}}},  {50, true, {{2, 77}, {2, 81}}},
        {57, false, {{1, 79}, {1, 76}, {2, 73}}}, {50, true, {{4, 74}}},
    };
    Score score(84, static_cast<int>(bars.size()));
    float at = 0;
    for (const Bar& bar : bars) {
        score.Chord(kStrings, at, 4, bar.root, bar.minor, 0.07f);
        score.Note(kBass, at, 2, bar.root - 12, 0.3f);
        score.Note(kBass, at + 2, 2, bar.root - 5, 0.25f);
        float beat = at;
        for (const auto& [beats, note] : bar.tune) {
            if (note > 0) {
                score.Note(kHorn, beat, beats * 0.95f, static_cast<int>(note), 0.16f);
            }
            beat += beats;
        }
        at += 4;
    }
    return score.Finish(kPeak);
}

std::vector<float> BattleTheme() {
    // A minor, driving: eighths in the bass, drums, brass stabs, and after four bars the tune.
    const std::initializer_list<Bar> bars{
        {45, true, {}},
        {45, true, {}},
        {41, false, {}},
        {43, false, {}},
        {45, true, {{1.5f, 76}, {0.5f, 81}, {1, 79}, {1, 76}}},
        {45, true, {{2, 72}, {1, 74}, {1, 76}}},
        {41, false, {{1.5f, 77}, {0.5f, 76}, {1, 74}, {1, 72}}},
        {40, false, {{3, 71}, {1, 68}}},
        {50, true, {{1, 69}, {1, 74}, {2, 77}}},
        {50, true, {{1, 76}, {1, 77}, {2, 81}}},
        {45, true, {{4, 76}}},
        {45, true, {{1, 72}, {1, 76}, {2, 81}}},
        {41, false, {{1.5f, 81}, {0.5f, 79}, {2, 77}}},
        {43, false, {{1.5f, 79}, {0.5f, 77}, {2, 74}}},
        {40, false, {{2, 76}, {2, 80}}},
        {40, false, {{2, 76}, {2, 71}}},
    };
    WhiteNoise noise(2027);
    Score score(132, static_cast<int>(bars.size()));
    float at = 0;
    for (const Bar& bar : bars) {
        for (int eighth = 0; eighth < 8; ++eighth) {
            const int octave = eighth == 3 || eighth == 7 ? 12 : 0;
            score.Note(kBass, at + 0.5f * static_cast<float>(eighth), 0.4f, bar.root - 12 + octave,
                       0.22f);
        }
        score.Chord(kStab, at, 0.8f, bar.root, bar.minor, 0.08f);
        score.Chord(kStab, at + 1.5f, 0.4f, bar.root, bar.minor, 0.06f);
        score.Chord(kStrings, at, 4, bar.root, bar.minor, 0.03f);
        score.Drum(at, 0.5f, 60, 0.12f, 0.1f, noise);
        score.Drum(at + 2, 0.5f, 60, 0.12f, 0.1f, noise);
        score.Drum(at + 2.5f, 0.35f, 60, 0.1f, 0.1f, noise);
        score.Drum(at + 1, 0.3f, 180, 0.05f, 1.2f, noise);
        score.Drum(at + 3, 0.3f, 180, 0.05f, 1.2f, noise);
        float beat = at;
        for (const auto& [beats, note] : bar.tune) {
            if (note > 0) {
                score.Note(kHorn, beat, beats * 0.9f, static_cast<int>(note), 0.15f);
            }
            beat += beats;
        }
        at += 4;
    }
    return score.Finish(kPeak);
}

}  // namespace engine::recipes
