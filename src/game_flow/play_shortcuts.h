#pragma once

// What the window and the pad do beside the game's buttons, in every scene: F11 or Alt+Enter
// toggles full screen (kept as a setting); while a level runs, losing the window's focus pauses
// it through the rig's Pause, as the pause button does, and shows the pause panel; the pad's
// Start pauses a running level and resumes a paused one. While a level runs the pad plays, so
// the pad's focus on the buttons (`navigator`) is off. In a web page it also tells the page
// whether a level runs (so a phone's screen stays awake) and, with the vibration option on,
// shakes the phone briefly on hull hits and kills.

#include "platform/core/behaviour.h"

namespace engine {
class PadNavigator;
}

namespace game {

class OnGameManager;

class PlayShortcuts : public engine::Behaviour {
public:
    engine::Ref<engine::PadNavigator> navigator;

    void Describe(engine::Fields& f) override;

protected:
    void OnFrame() override;

private:
    void TellPage(const OnGameManager* level, bool runs);

    bool toldRuns_ = false;
    float lastHealth_ = -1;
    float lastKillTime_ = -1;
    float lastVibration_ = -1;
};

}  // namespace game
