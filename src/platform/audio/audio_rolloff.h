#pragma once

// How a positioned sound fades with its distance from the listener.

namespace engine {

enum class AudioRolloff {
    // Full volume up to the minimum distance, then minDistance / distance; beyond the maximum
    // distance the level stays at minDistance / maxDistance.
    Logarithmic,
    // Full volume up to the minimum distance, falling in a straight line to silence at the
    // maximum distance.
    Linear,
};

// The volume factor in [0, 1] at `distance`. A minimum distance below 0.001 counts as 0.001;
// a maximum below the minimum counts as the minimum.
float RolloffGain(AudioRolloff rolloff, float distance, float minDistance, float maxDistance);

}  // namespace engine
