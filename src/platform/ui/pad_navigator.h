#pragma once

// Works the buttons on screen with a gamepad: the D-pad (or a stick pushed over) moves a focus
// from button to button in that direction, A clicks the focused one. The focus shows as a frame
// once the pad is in use, starts on the first button (in scene order) of the uppermost layer
// and moves to a panel that comes up and away from a button that goes. It skips buttons shown
// Disabled (locked levels). The game switches it off while the pad plays.

#include "platform/core/behaviour.h"
#include "platform/gui/rect.h"

#include <vector>

namespace engine {

class Button;

class PadNavigator : public Behaviour {
public:
    Color focusColor{1, 0.8f, 0.25f, 1};
    float frameWidth = 3;  // pixels at the 800 x 480 layout

    void Describe(Fields& f) override;

    Button* focus() const { return focus_.get(); }

    // The nearest of `candidates` from `from` in a direction (x right, y down on screen), or
    // -1: near along the direction counts more than near across it.
    static int NextInDirection(const Rect& from, const std::vector<Rect>& candidates, Vec2 way);

protected:
    void OnFrame() override;
    void OnGui() override;

private:
    std::vector<Button*> Candidates() const;
    // The direction asked for this frame, or none.
    Vec2 Step();

    Ref<Button> focus_;
    std::vector<Button*> shownBefore_;  // compared only, never followed
    Vec2 stickWas_{0};
    bool active_ = false;
};

}  // namespace engine
