#pragma once

// The HUD radar. The scene managers switch it with Show (the mission manager) or as a whole
// behaviour (the menu manager).

#include "platform/core/behaviour.h"

namespace game {

class RadarSystem : public engine::Behaviour {
public:
    bool Show = true;

    void Describe(engine::Fields& f) override {
        Behaviour::Describe(f);
        f("Show", Show);
    }
};

}  // namespace game
