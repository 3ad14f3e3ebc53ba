#pragma once

// A sound in memory: mono float samples in [-1, 1] at a sample rate.

#include "platform/core/asset.h"

#include <vector>

namespace engine {

class AudioClip : public Asset {
public:
    static constexpr std::string_view kKind = "clip";

    AudioClip(std::string name, int sampleRate, std::vector<float> samples);

    int sampleRate() const { return sampleRate_; }
    const std::vector<float>& samples() const { return samples_; }
    // Length in seconds.
    float length() const;

private:
    int sampleRate_;
    std::vector<float> samples_;
};

}  // namespace engine
