#include "platform/audio/biquad_filter.h"
#include "platform/audio/sound_recipes.h"
#include "platform/audio/sound_synthesis.h"
#include "platform/audio/white_noise.h"

#include <array>
#include <cmath>

namespace engine::recipes {

using namespace synth;

namespace {
// Every periodic part below repeats a whole number of times in this length.
constexpr float kLoop = 2.0f;
constexpr float kOverlap = 0.25f;

// Where t falls within a beat of `rate` beats a second, in seconds, and which beat it is.
struct Beat {
    float into;
    int index;
};
Beat BeatAt(float t, float rate) {
    const float beats = t * rate;
    const float whole = std::floor(beats);
    return {(beats - whole) / rate, static_cast<int>(whole)};
}
}  // namespace

// A nine-cylinder radial at cruise: exhaust pops 72 times a second, each cylinder a little
// different, through the resonance of the cowling, over a hum of the firing harmonics.
std::vector<float> Engine() {
    constexpr float kFiring = 72;
    WhiteNoise noise(808);
    std::array<float, 9> cylinders{};
    for (float& c : cylinders) {
        c = noise.Between(0.7f, 1.0f);
    }
    std::vector<float> out = Silence(kLoop + kOverlap);
    auto cowling = BiquadFilter::BandPass(220, 2.0f, kSampleRate);
    auto exhaust = BiquadFilter::LowPass(1000, 0.7f, kSampleRate);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = TimeOf(i);
        const Beat beat = BeatAt(t, kFiring);
        const float pop = (0.6f + 0.4f * noise.Next()) * Decay(beat.into, 0.004f) *
                          cylinders[static_cast<std::size_t>(beat.index) % cylinders.size()];
        float s = exhaust.Process(pop) + cowling.Process(pop) * 1.5f;
        for (int k = 1; k <= 6; ++k) {
            s += 0.05f * std::sin(kTwoPi * kFiring * static_cast<float>(k) * t) /
                 static_cast<float>(k);
        }
        out[i] = s;
    }
    return FinishLoop(out, kLoop, 0.7f);
}

// Three blades at 1600 turns a minute: a tone at the 80 Hz blade pass and its overtones, and
// the whoosh of the air, beating with each blade.
std::vector<float> Propeller() {
    constexpr float kBladePass = 80;
    WhiteNoise noise(909);
    std::vector<float> out = Silence(kLoop + kOverlap);
    auto air = BiquadFilter::LowPass(1200, 0.7f, kSampleRate);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = TimeOf(i);
        const float w = kTwoPi * kBladePass * t;
        float s = std::sin(w) + 0.5f * std::sin(2 * w) + 0.25f * std::sin(3 * w) +
                  0.12f * std::sin(4 * w);
        const float beat = std::sin(w / 2);
        s += air.Process(noise.Next()) * 2.0f * (0.55f + 0.45f * beat * beat);
        out[i] = s;
    }
    return FinishLoop(out, kLoop, 0.6f);
}

// Two main blades slapping the air ten times a second, a low whoop between them, the buzz
// of the tail rotor and the thin whine of the turbine.
std::vector<float> Rotor() {
    constexpr float kBladePass = 10;
    constexpr float kTailPass = 55;
    WhiteNoise noise(1001);
    std::vector<float> out = Silence(kLoop + kOverlap);
    auto slap = BiquadFilter::BandPass(600, 0.8f, kSampleRate);
    auto whoop = BiquadFilter::LowPass(300, 0.7f, kSampleRate);
    auto tail = BiquadFilter::BandPass(110, 1.5f, kSampleRate);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = TimeOf(i);
        const float n = noise.Next();
        const Beat beat = BeatAt(t, kBladePass);
        const float hit = AttackDecay(beat.into, 0.004f, 0.03f);
        float s = slap.Process(n) * 2.5f * hit;
        s += std::sin(kTwoPi * 70 * beat.into) * 0.6f * AttackDecay(beat.into, 0.006f, 0.05f);
        s += whoop.Process(n) * 1.5f * (0.3f + 0.7f * AttackDecay(beat.into, 0.01f, 0.06f));
        const float tailBeat = std::sin(kTwoPi * kTailPass * t / 2);
        s += tail.Process(n) * 0.8f * tailBeat * tailBeat;
        s += 0.03f * std::sin(kTwoPi * 1860 * t) + 0.015f * std::sin(kTwoPi * 3720 * t);
        out[i] = s;
    }
    return FinishLoop(out, kLoop, 0.7f);
}

}  // namespace engine::recipes
