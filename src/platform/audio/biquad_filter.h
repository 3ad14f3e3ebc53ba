#pragma once

// A second-order filter section (the usual audio cookbook forms) for sound synthesis.

namespace engine {

class BiquadFilter {
public:
    static BiquadFilter LowPass(float cutoff, float q, int sampleRate);
    static BiquadFilter HighPass(float cutoff, float q, int sampleRate);
    // Peak gain 1 at `centre`.
    static BiquadFilter BandPass(float centre, float q, int sampleRate);

    float Process(float in);

private:
    BiquadFilter(float b0, float b1, float b2, float a0, float a1, float a2);

    float b0_, b1_, b2_, a1_, a2_;
    float x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

}  // namespace engine
