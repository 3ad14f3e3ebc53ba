#pragma once

// Tools the sound effect recipes share: time of a sample, envelopes, level and loop shaping.

#include <cstddef>
#include <numbers>
#include <vector>

namespace engine::synth {

inline constexpr int kSampleRate = 44100;
inline constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;

// A buffer of silence `seconds` long.
std::vector<float> Silence(float seconds);
inline float TimeOf(std::size_t sample) {
    return static_cast<float>(sample) / static_cast<float>(kSampleRate);
}
inline std::size_t SampleAt(float seconds) {
    return static_cast<std::size_t>(seconds * static_cast<float>(kSampleRate));
}

// exp(-t / tau) from t = 0, silence before.
float Decay(float t, float tau);
// A straight rise over `attack` seconds, then exp decay with `tau`; silence before 0.
float AttackDecay(float t, float attack, float tau);

// Scales the samples so that the loudest one is `peak`.
void Normalize(std::vector<float>& samples, float peak);
// Gentle saturation: louder parts are squeezed, quiet ones barely touched.
void SoftClip(std::vector<float>& samples, float drive);
// Brings the loudest sample to `peak` and fades the last `fadeSeconds` to silence, so the
// sound ends without a click.
void FinishOneShot(std::vector<float>& samples, float peak, float fadeSeconds);
// A loop of `loopSeconds` from a sound made longer than that: what lies past the end is
// cross-faded into the start, so the last sample runs on into the first. Its loudest sample
// is `peak`.
std::vector<float> FinishLoop(const std::vector<float>& longer, float loopSeconds, float peak);

}  // namespace engine::synth
