#pragma once

// The master limiter: keeps the mix under a ceiling below full scale. Each clip's loudest
// sample in every short block is known, so the loudest the mix can get over the next moments
// is at most the sum, over the voices, of gain times the loudest sample ahead in their clips.
// When that bound passes the ceiling, every voice is turned down at once by the same factor;
// the factor comes back slowly, so a burst does not pump. Clips whose samples are not made yet
// (a run without sound) count as silent.

#include "platform/files/audio_clip.h"

#include <span>
#include <unordered_map>
#include <vector>

namespace engine {

class MixLimiter {
public:
    // -1.5 dBFS: what a back end adds by panning and resampling stays under -1 dBFS.
    static constexpr float kCeiling = 0.84f;
    // How far ahead of a voice's cursor its clip is read: the next frame and the device's
    // buffer.
    static constexpr double kLookAhead = 0.12;
    // And behind it: the device may lag the engine's count of time by the ticks of a frame
    // (up to four) that a voice started early in.
    static constexpr double kLookBehind = 0.07;
    // Seconds for the factor to come back most of the way once the mix is quieter.
    static constexpr float kRelease = 0.4f;

    struct Level {
        AssetRef<AudioClip> clip;
        double cursor = 0;
        float pitch = 1;
        bool loop = false;
        // What the voice would reach the ear with, before the limiter.
        float gain = 0;
    };

    // The factor for every voice now, after `elapsed` real seconds: at most 1, and low enough
    // that the bound stays under the ceiling.
    float Update(std::span<const Level> levels, double elapsed);
    float factor() const { return factor_; }
    // The bound of the mix for these voices, before the factor.
    float Bound(std::span<const Level> levels);
    // The loudest sample of `clip` from `cursor` over `seconds` of it (wrapping if it loops).
    float PeakAhead(const AssetRef<AudioClip>& clip, double cursor, double seconds, bool loop);

private:
    struct Blocks {
        std::weak_ptr<const AudioClip> clip;
        std::vector<float> peaks;
    };
    const std::vector<float>* BlocksOf(const AssetRef<AudioClip>& clip);

    std::unordered_map<const AudioClip*, Blocks> blocks_;
    float factor_ = 1;
};

}  // namespace engine
