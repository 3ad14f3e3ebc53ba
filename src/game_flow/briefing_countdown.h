#pragma once

// Tells the player that the briefing starts its mission by itself: the seconds left of the
// menu manager's 7 before the automatic start, on the label beside this, while one is pending.

#include "platform/core/behaviour.h"

namespace game {

class BriefingCountdown : public engine::Behaviour {
protected:
    void OnFrame() override;
};

}  // namespace game
