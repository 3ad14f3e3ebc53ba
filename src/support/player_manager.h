#pragma once

// Marks an aircraft the player flies with the flight kit: the follow camera takes it as its
// target, and its indicator's cockpit cameras join the follow camera's cameras at start-up.

#include "platform/core/behaviour.h"
#include "platform/flight/player_marker.h"

namespace engine {
class Indicator;
class PlayerController;
}  // namespace engine

namespace game {

class PlayerManager : public engine::Behaviour, public engine::PlayerMarker {
public:
    engine::Ref<engine::PlayerController> PlayerControl;
    engine::Ref<engine::Indicator> Indicate;

    void Describe(engine::Fields& f) override;

protected:
    void OnCreate() override;
    void OnStart() override;
};

}  // namespace game
