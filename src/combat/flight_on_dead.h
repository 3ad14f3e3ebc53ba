#pragma once

// What an aircraft of the flight-combat kit does when its hit-point manager runs out: nothing
// here; subclasses may react to the killer.

#include "platform/core/behaviour.h"
#include "platform/flight/death_listener.h"

namespace game {

class FlightOnDead : public engine::Behaviour, public engine::DeathListener {
public:
    void OnDead(engine::GameObject* killer) override;
};

}  // namespace game
