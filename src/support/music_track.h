#pragma once

// A scene's theme: from its second frame on (the first is drawn without waiting for the
// music to be made) the audio emitter on the same object plays the named clip in a loop,
// heard everywhere at the player's music volume.

#include "platform/core/behaviour.h"

#include <string>

namespace game {

class MusicTrack : public engine::Behaviour {
public:
    std::string theme;
    float volume = 1;

    void Describe(engine::Fields& f) override;

protected:
    void OnFrame() override;

private:
    int frames_ = 0;
};

}  // namespace game
