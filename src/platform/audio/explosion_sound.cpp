/*
 * Builds the explosion sample by sample from one noise stream and a swept sine, each layer shaped
 * by its own filter and envelope before they are summed. The filters, the phase, the brown noise
 * and the crackle level all carry state between samples, so the loop has to run in order from the
 * first sample. Level shaping follows once the whole buffer is filled.
 */
#include "platform/audio/biquad_filter.h"
#include "platform/audio/sound_recipes.h"
#include "platform/audio/sound_synthesis.h"
#include "platform/audio/white_noise.h"

#include <cmath>

namespace engine::recipes {

using namespace synth;

// A crack, a roar of low noise, a sub-bass thump under it, a long rumble, and the crackle of
// debris that thins out as it falls.
std::vector<float> Explosion() {
    WhiteNoise noise(505);
    std::vector<float> out = Silence(3.0f);
    auto crack = BiquadFilter::HighPass(800, 0.7f, kSampleRate);
    auto roarA = BiquadFilter::LowPass(900, 0.7f, kSampleRate);
    auto roarB = BiquadFilter::LowPass(400, 0.7f, kSampleRate);
    auto rumble = BiquadFilter::LowPass(150, 0.9f, kSampleRate);
    auto debris = BiquadFilter::BandPass(2200, 1.2f, kSampleRate);
    float brown = 0;
    float phase = 0;
    float crackle = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = TimeOf(i);
        const float n = noise.Next();
        // A leaky sum of the noise favours its low end; the 0.995 leak forgets over about 200
        // samples, which stops the sum from drifting away.
        brown = brown * 0.995f + n * 0.1f;
        const float pitch = 35 + 60 * Decay(t, 0.08f);
        // Summing the phase keeps the sine continuous while its pitch falls from 95 towards 35 Hz.
        phase += kTwoPi * pitch / kSampleRate;

        float s = crack.Process(n) * 0.7f * Decay(t, 0.015f);
        s += roarB.Process(roarA.Process(n)) * 2.2f * AttackDecay(t, 0.005f, 0.5f);
        s += rumble.Process(brown) * 3.0f * AttackDecay(t, 0.02f, 0.9f);
        s += std::sin(phase) * 0.9f * AttackDecay(t, 0.003f, 0.3f);

        if (t > 0.15f && noise.Unit() < 0.004f * Decay(t - 0.15f, 0.6f)) {
            crackle = noise.Between(0.2f, 0.6f);
        }
        // Each burst dies to about a third in 142 samples, roughly 3 ms.
        crackle *= 0.993f;
        s += debris.Process(n) * crackle;
        out[i] = s;
    }
    // Peaking at 1 first makes the drive of 2 act equally whatever the layers summed to.
    Normalize(out, 1.0f);
    SoftClip(out, 2.0f);
    FinishOneShot(out, 0.95f, 0.2f);
    return out;
}

}  // namespace engine::recipes
