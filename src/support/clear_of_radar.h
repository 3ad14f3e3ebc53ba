#pragma once

// Keeps a widget of the HUD (the controls tip) clear of the radar: where the two would overlap,
// on a narrow screen such as a phone held upright, the widget and its `followers` (the tip's OK
// button) move up until the widget sits just above the radar.

#include "platform/core/behaviour.h"

#include <vector>

namespace engine {
class Widget;
}

namespace game {

class RadarSystem;

class ClearOfRadar : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::Widget>> followers;
    float margin = 6;  // pixels between the widget and the radar

    void Describe(engine::Fields& f) override;

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    struct Held {
        engine::Ref<engine::Widget> widget;
        engine::Vec2 offset;
    };

    std::vector<Held> held_;  // the widget first, with the offsets of the scene's layout
    engine::Ref<RadarSystem> radar_;
};

}  // namespace game
