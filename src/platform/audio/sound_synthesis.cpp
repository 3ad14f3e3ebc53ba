/*
 * Supplies the envelopes that shape a sound over time and the passes that finish its level and
 * ends. Envelopes are worked out per sample from a time in seconds; the finishing passes need the
 * whole buffer, since they depend on its loudest sample or its length.
 */
#include "platform/audio/sound_synthesis.h"

#include <algorithm>
#include <cmath>

namespace engine::synth {

std::vector<float> Silence(float seconds) {
    return std::vector<float>(SampleAt(seconds), 0.0f);
}

float Decay(float t, float tau) {
    return t < 0 ? 0.0f : std::exp(-t / tau);
}

float AttackDecay(float t, float attack, float tau) {
    if (t < 0) {
        return 0.0f;
    }
    // With an attack of 0 this branch is never taken, so nothing divides by zero.
    if (t < attack) {
        return t / attack;
    }
    return std::exp(-(t - attack) / tau);
}

void Normalize(std::vector<float>& samples, float peak) {
    float loudest = 0;
    for (float s : samples) {
        loudest = std::max(loudest, std::abs(s));
    }
    // An empty or silent buffer has no peak to scale by and is left as it is.
    if (loudest <= 0) {
        return;
    }
    const float scale = peak / loudest;
    for (float& s : samples) {
        s *= scale;
    }
}

void SoftClip(std::vector<float>& samples, float drive) {
    // Makes 1 map to 1 for any positive drive, so samples within -1 to 1 stay there.
    const float norm = 1.0f / std::tanh(drive);
    for (float& s : samples) {
        s = std::tanh(s * drive) * norm;
    }
}

void FinishOneShot(std::vector<float>& samples, float peak, float fadeSeconds) {
    Normalize(samples, peak);
    const std::size_t fade = std::min(SampleAt(fadeSeconds), samples.size());
    for (std::size_t i = 0; i < fade; ++i) {
        // Counts back from the end: the last sample is multiplied by 0, earlier ones by more.
        samples[samples.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
    }
}

std::vector<float> FinishLoop(const std::vector<float>& longer, float loopSeconds, float peak) {
    const std::size_t length = std::min(SampleAt(loopSeconds), longer.size());
    std::vector<float> loop(longer.begin(), longer.begin() + static_cast<std::ptrdiff_t>(length));
    // 2.25 s of sound for a 2 s loop leaves 0.25 s, or 11025 samples, to fade; with nothing to
    // spare there is no cross-fade.
    const std::size_t fade = std::min(longer.size() - length, length);
    for (std::size_t i = 0; i < fade; ++i) {
        // Equal power, as the two halves are unrelated noise.
        const float x = static_cast<float>(i) / static_cast<float>(fade) * kTwoPi / 4.0f;
        // At i = 0 this is exactly longer[length], the sample that followed the loop's last one,
        // so the wrap is continuous.
        loop[i] = loop[i] * std::sin(x) + longer[length + i] * std::cos(x);
    }
    Normalize(loop, peak);
    return loop;
}

}  // namespace engine::synth
