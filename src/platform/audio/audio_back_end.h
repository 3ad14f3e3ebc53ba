#pragma once

// Where voices become sound. The audio system tells the back end when a voice starts, how it
// stands after every frame, and when it ends; the back end never decides how long anything
// lasts, so a run sounds different but behaves the same on every back end.

#include "platform/audio/voice.h"
#include "platform/base/math.h"

#include <string_view>

namespace engine {

class AudioBackEnd {
public:
    virtual ~AudioBackEnd() = default;

    // "null" or "openal".
    virtual std::string_view name() const = 0;

    // The voice begins at its cursor.
    virtual void Start(const Voice& voice) = 0;
    // Once a frame for every voice still sounding: its pitch, gain, position and cursor now.
    virtual void Update(const Voice& voice) = 0;
    // The voice ended: it finished, was stopped, or its emitter went away.
    virtual void Stop(const Voice& voice) = 0;
    // The ear: its position and facing in world space.
    virtual void SetListener(Vec3 position, Quat rotation) = 0;
};

}  // namespace engine
