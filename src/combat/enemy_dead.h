#pragma once

// The death callback of a kit-flown enemy. Kills are scored by DamageHandler, so `ScoreAdd`
// is kept for scene data only and a death changes nothing here.

#include "combat/flight_on_dead.h"

namespace game {

class EnemyDead : public FlightOnDead {
public:
    std::int32_t ScoreAdd = 250;

    void Describe(engine::Fields& f) override;
    void OnDead(engine::GameObject* killer) override;
};

}  // namespace game
