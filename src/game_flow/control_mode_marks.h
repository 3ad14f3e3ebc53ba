#pragma once

// Shows the chosen control mode on its pair of buttons: the chosen one in gold. Until the
// player picks one, both ways of aiming work and neither button is marked.

#include "platform/core/behaviour.h"

namespace engine {
class Button;
}  // namespace engine

namespace game {

// Marks `tilt` or `swipe` (either may be none) as the game's control mode stands now.
void MarkControlMode(engine::Button* tilt, engine::Button* swipe);

class ControlModeMarks : public engine::Behaviour {
public:
    engine::Ref<engine::Button> tiltButton;
    engine::Ref<engine::Button> swipeButton;

    void Describe(engine::Fields& f) override;

protected:
    void OnFrame() override;
};

}  // namespace game
