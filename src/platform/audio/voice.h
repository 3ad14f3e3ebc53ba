#pragma once

// One sound as it plays: the emitter's main clip or one of its one-shots. The audio system
// keeps the timeline; back ends only turn voices into sound (or, headless, into records).

#include "platform/base/asset.h"
#include "platform/base/math.h"
#include "platform/files/audio_clip.h"

namespace engine {

struct Voice {
    int id = 0;
    AssetRef<AudioClip> clip;
    bool oneShot = false;
    bool loop = false;
    // Playback speed; 0 holds the sound where it is.
    float pitch = 1;
    // The emitter's volume times the one-shot's own scale.
    float volume = 1;
    // What reaches the ear: volume x distance roll-off x master volume.
    float gain = 1;
    // False: heard the same wherever the listener is.
    bool spatial = true;
    Vec3 position{};
    // Seconds into the clip.
    double cursor = 0;
    // Real seconds since it started.
    double playedFor = 0;
};

}  // namespace engine
