#pragma once

// Sends the ship down when the level is lost: once the player rig's health is gone, its object
// settles by the bow and sinks at a steady rate, carrying the gun and its camera under the sea.
// The camera's underwater view is switched on as the camera reaches the surface, so it is
// never on while the camera is above the water.

#include "platform/base/ref.h"
#include "platform/core/behaviour.h"

namespace engine {
class PlayerEventHub;
}

namespace game {

class UnderWaterFX;

class SinkOnDefeat : public engine::Behaviour {
public:
    float sinkSpeed = 4;    // units per second
    float listRate = 1.5f;  // degrees per second, bow down
    float maxList = 12;     // degrees
    float maxDepth = 60;    // units below the starting height
    engine::Ref<UnderWaterFX> underwaterView;

    bool sinking() const { return sinking_; }

    void Describe(engine::Fields& f) override;

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    engine::Ref<engine::PlayerEventHub> rig_;
    float startHeight_ = 0;
    float list_ = 0;
    bool sinking_ = false;
};

}  // namespace game
