/*
 * Turns the voices' levels into one gain factor for them all. Update takes the worst case from
 * Bound, which sums PeakAhead over the voices with gain; PeakAhead reads a table of block peaks
 * that BlocksOf builds on first use and keeps in blocks_. The factor carries over between calls: a
 * drop lands at once, a rise depends on the elapsed time.
 */
#include "platform/audio/mix_limiter.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr std::size_t kBlock = 256;
}  // namespace

const std::vector<float>* MixLimiter::BlocksOf(const AssetRef<AudioClip>& clip) {
    if (!clip || !clip->samplesMade()) {
        return nullptr;
    }
    Blocks& entry = blocks_[clip.get()];
    // The key is a bare address, which a new clip may reuse once the old one is freed; the expired
    // pointer then differs from `clip` and the peaks are rebuilt.
    if (entry.clip.lock() != clip) {
        entry.clip = clip;
        const std::vector<float>& samples = clip->samples();
        // Rounds up so a partial last block counts: 600 samples give 3 blocks.
        entry.peaks.assign((samples.size() + kBlock - 1) / kBlock, 0.0f);
        for (std::size_t i = 0; i < samples.size(); ++i) {
            float& peak = entry.peaks[i / kBlock];
            peak = std::max(peak, std::abs(samples[i]));
        }
    }
    return &entry.peaks;
}

float MixLimiter::PeakAhead(const AssetRef<AudioClip>& clip, double cursor, double seconds,
                            bool loop) {
    const std::vector<float>* peaks = BlocksOf(clip);
    if (!peaks || peaks->empty()) {
        return 0;
    }
    const double rate = clip->sampleRate();
    const auto count = static_cast<std::ptrdiff_t>(peaks->size());
    const auto first = static_cast<std::ptrdiff_t>(std::max(cursor - kLookBehind, 0.0) * rate) /
                       static_cast<std::ptrdiff_t>(kBlock);
    const auto last = static_cast<std::ptrdiff_t>((std::max(cursor, 0.0) + seconds) * rate) /
                      static_cast<std::ptrdiff_t>(kBlock);
    float loudest = 0;
    for (std::ptrdiff_t b = first; b <= last; ++b) {
        if (b >= count && !loop) {
            break;
        }
        loudest = std::max(loudest, (*peaks)[static_cast<std::size_t>(b % count)]);
    }
    return loudest;
}

float MixLimiter::Bound(std::span<const Level> levels) {
    float bound = 0;
    for (const Level& level : levels) {
        if (level.gain > 0) {
            // Pitch stretches the window: at pitch 2 a voice runs through 0.24 s of clip in 0.12
            // s.
            bound += level.gain * PeakAhead(level.clip, level.cursor,
                                            kLookAhead * std::max(level.pitch, 0.0f), level.loop);
        }
    }
    return bound;
}

float MixLimiter::Update(std::span<const Level> levels, double elapsed) {
    const float bound = Bound(levels);
    const float allowed = bound > kCeiling ? kCeiling / bound : 1.0f;
    const float back = 1.0f - std::exp(-static_cast<float>(std::max(elapsed, 0.0)) / kRelease);
    const float recovered = factor_ + (1.0f - factor_) * back;
    // From 0.5, after 0.4 s, recovered is about 0.82; a lower `allowed` still wins.
    factor_ = std::min(allowed, recovered);
    // Forget clips that are gone, now and then, so the table does not keep growing.
    if (blocks_.size() > 256) {
        std::erase_if(blocks_, [](const auto& entry) { return entry.second.clip.expired(); });
    }
    return factor_;
}

}  // namespace engine
