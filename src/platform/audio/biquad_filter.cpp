/*
 * Builds second-order filters from a frequency, a sharpness q and a sample rate, and runs samples
 * through them one at a time. The factories share At for the angle terms, and the constructor
 * scales the coefficients that Process uses.
 */
#include "platform/audio/biquad_filter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {
struct Angle {
    float cosine;
    float alpha;
};

Angle At(float frequency, float q, int sampleRate) {
    // Held just under half the sample rate, where the sine would reach 0: at 44100 Hz the highest
    // frequency is 21609 Hz.
    const float nyquistSafe = std::min(frequency, 0.49f * static_cast<float>(sampleRate));
    const float w = 2.0f * std::numbers::pi_v<float> * nyquistSafe / static_cast<float>(sampleRate);
    return {std::cos(w), std::sin(w) / (2.0f * std::max(q, 0.01f))};
}
}  // namespace

// Dividing by a0 once here spares Process a division per sample.
BiquadFilter::BiquadFilter(float b0, float b1, float b2, float a0, float a1, float a2)
    : b0_(b0 / a0), b1_(b1 / a0), b2_(b2 / a0), a1_(a1 / a0), a2_(a2 / a0) {}

BiquadFilter BiquadFilter::LowPass(float cutoff, float q, int sampleRate) {
    const Angle a = At(cutoff, q, sampleRate);
    return {(1 - a.cosine) / 2, 1 - a.cosine,  (1 - a.cosine) / 2,
            1 + a.alpha,        -2 * a.cosine, 1 - a.alpha};
}

BiquadFilter BiquadFilter::HighPass(float cutoff, float q, int sampleRate) {
    const Angle a = At(cutoff, q, sampleRate);
    return {(1 + a.cosine) / 2, -(1 + a.cosine), (1 + a.cosine) / 2,
            1 + a.alpha,        -2 * a.cosine,   1 - a.alpha};
}

BiquadFilter BiquadFilter::BandPass(float centre, float q, int sampleRate) {
    const Angle a = At(centre, q, sampleRate);
    // The gain is 1 at the centre, and a constant input fades to 0.
    return {a.alpha, 0, -a.alpha, 1 + a.alpha, -2 * a.cosine, 1 - a.alpha};
}

// Each output depends on the last two inputs and outputs, so samples must come in order and each
// stream needs its own filter.
float BiquadFilter::Process(float in) {
    const float out = b0_ * in + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    // The older value is shifted first, before x1_ is overwritten.
    x2_ = x1_;
    x1_ = in;
    y2_ = y1_;
    y1_ = out;
    return out;
}

}  // namespace engine
