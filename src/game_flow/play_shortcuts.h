#pragma once

// What the window and the pad do beside the game's buttons, in every scene: F11 or Alt+Enter
// toggles full screen (kept as a setting); while a level runs, losing the window's focus pauses
// it through the rig's Pause, as the pause button does, and shows the pause panel; the pad's
// Start pauses a running level and resumes a paused one. While a level runs the pad plays, so
// the pad's focus on the buttons (`navigator`) is off.

#include "platform/core/behaviour.h"

namespace engine {
class PadNavigator;
}

namespace game {

class PlayShortcuts : public engine::Behaviour {
public:
    engine::Ref<engine::PadNavigator> navigator;

    void Describe(engine::Fields& f) override;

protected:
    void OnFrame() override;
};

}  // namespace game
