#pragma once

// A sound in memory: mono float samples in [-1, 1] at a sample rate. A clip may be given the
// recipe of its samples instead, with their number: it then makes them the first time they
// are read, so a run that never plays a clip never pays for making it.

#include "platform/base/asset.h"

#include <cstddef>
#include <functional>
#include <vector>

namespace engine {

class AudioClip : public Asset {
public:
    static constexpr std::string_view kKind = "clip";

    AudioClip(std::string name, int sampleRate, std::vector<float> samples);
    // `make` must give exactly `sampleCount` samples; it runs at most once.
    AudioClip(std::string name, int sampleRate, std::size_t sampleCount,
              std::function<std::vector<float>()> make);

    int sampleRate() const { return sampleRate_; }
    const std::vector<float>& samples() const;
    // How many samples the clip has, without making them.
    std::size_t sampleCount() const { return sampleCount_; }
    // Whether the samples exist yet (a clip given a recipe has none until they are read).
    bool samplesMade() const { return !make_; }
    // Length in seconds.
    float length() const;

private:
    int sampleRate_;
    std::size_t sampleCount_;
    mutable std::function<std::vector<float>()> make_;
    mutable std::vector<float> samples_;
};

}  // namespace engine
