#include "platform/audio/biquad_filter.h"
#include "platform/audio/sound_recipes.h"
#include "platform/audio/sound_synthesis.h"
#include "platform/audio/white_noise.h"

#include <algorithm>
#include <cmath>

namespace engine::recipes {

using namespace synth;

// The thump of the hit, a hiss of spray, the wash of falling water and bubbles that rise in
// pitch as they form.
std::vector<float> Splash() {
    WhiteNoise noise(606);
    std::vector<float> out = Silence(1.5f);
    auto thump = BiquadFilter::LowPass(500, 0.7f, kSampleRate);
    auto spray = BiquadFilter::BandPass(2500, 0.6f, kSampleRate);
    auto wash = BiquadFilter::LowPass(1200, 0.7f, kSampleRate);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = TimeOf(i);
        const float n = noise.Next();
        float s = thump.Process(n) * 1.5f * Decay(t, 0.05f);
        s += std::sin(kTwoPi * 80 * t) * 0.5f * AttackDecay(t, 0.002f, 0.06f);
        s += spray.Process(n) * 1.2f * AttackDecay(t, 0.02f, 0.35f);
        s += wash.Process(n) * 0.6f * AttackDecay(t - 0.05f, 0.1f, 0.5f);
        out[i] = s;
    }
    for (int bubble = 0; bubble < 25; ++bubble) {
        const float start = noise.Between(0.05f, 1.0f);
        const float base = noise.Between(400, 1400);
        const float tau = noise.Between(0.02f, 0.05f);
        const float level = noise.Between(0.05f, 0.15f);
        float phase = 0;
        for (std::size_t i = SampleAt(start); i < out.size(); ++i) {
            const float t = TimeOf(i) - start;
            if (t > tau * 8) {
                break;
            }
            phase += kTwoPi * base * (1 + 2.5f * t) / kSampleRate;
            out[i] += std::sin(phase) * level * AttackDecay(t, 0.002f, tau);
        }
    }
    FinishOneShot(out, 0.85f, 0.1f);
    return out;
}

// Sea washing along the hull: low noise that swells with the waves, and a fizz of foam on the
// crests. The pattern of swells repeats every 4 s, the length of the loop.
std::vector<float> Water() {
    constexpr float kLoop = 4.0f;
    WhiteNoise noise(707);
    std::vector<float> out = Silence(kLoop + 0.3f);
    auto body = BiquadFilter::LowPass(700, 0.7f, kSampleRate);
    auto foam = BiquadFilter::BandPass(2500, 0.8f, kSampleRate);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = TimeOf(i);
        const float w = kTwoPi * t / kLoop;
        const float waves =
            0.3f * std::sin(2 * w) + 0.15f * std::sin(3 * w + 1.3f) + 0.1f * std::sin(5 * w + 0.4f);
        const float swell = std::clamp(0.45f + waves, 0.0f, 1.0f);
        const float n = noise.Next();
        out[i] = body.Process(n) * (0.15f + 0.85f * swell) + foam.Process(n) * 0.4f * swell * swell;
    }
    return FinishLoop(out, kLoop, 0.6f);
}

}  // namespace engine::recipes

namespace engine::recipes {

// Wind over the deck: a soft roar of low noise and a whistle that rises and falls with the
// gusts, whose pattern repeats every 8 s, the length of the loop.
std::vector<float> Wind() {
    constexpr float kLoop = 8.0f;
    WhiteNoise noise(808);
    std::vector<float> out = Silence(kLoop + 0.5f);
    auto roar = BiquadFilter::LowPass(400, 0.7f, kSampleRate);
    auto whistle = BiquadFilter::BandPass(900, 4.0f, kSampleRate);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float w = kTwoPi * TimeOf(i) / kLoop;
        const float gust = std::clamp(
            0.5f + 0.3f * std::sin(w) + 0.2f * std::sin(3 * w + 0.7f) + 0.1f * std::sin(7 * w),
            0.0f, 1.0f);
        const float n = noise.Next();
        out[i] = roar.Process(n) * (0.4f + 0.6f * gust) + whistle.Process(n) * 0.5f * gust * gust;
    }
    return FinishLoop(out, kLoop, 0.6f);
}

}  // namespace engine::recipes
