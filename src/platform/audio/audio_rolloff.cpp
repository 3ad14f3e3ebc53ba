/*
 * Corrects the two limits first, then applies the chosen curve.
 */
#include "platform/audio/audio_rolloff.h"

#include <algorithm>

namespace engine {

float RolloffGain(AudioRolloff rolloff, float distance, float minDistance, float maxDistance) {
    const float nearest = std::max(minDistance, 0.001f);
    const float farthest = std::max(maxDistance, nearest);
    if (distance <= nearest) {
        return 1.0f;
    }
    if (rolloff == AudioRolloff::Linear) {
        // Equal limits would divide by zero below.
        if (farthest <= nearest) {
            return 0.0f;
        }
        // With limits 10 and 110, a distance of 60 gives 0.5.
        return std::clamp((farthest - distance) / (farthest - nearest), 0.0f, 1.0f);
    }
    // With limits 1 and 500, a distance of 4 gives 0.25.
    return nearest / std::min(distance, farthest);
}

}  // namespace engine
