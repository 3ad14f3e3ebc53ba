#pragma once

// The enemy fighter's pilot. Every frame it flies straight on, spins its propellers, measures
// distance, height and bearing to the ship and picks its flight state: too far away it turns
// its nose back toward the ship, too close or too low it speeds up and climbs away, too high
// it eases its nose level. Another enemy aircraft touching its trigger makes it side-step.

#include "aircraft/enemy_air.h"

#include <vector>

namespace game {

class AI_Fligther : public EnemyAir {
public:
    std::vector<engine::Ref<engine::Transform>> forward_propellers;

    void DecideFlighterState();
    virtual void SpinPropeller();

    void Describe(engine::Fields& f) override;

    void OnContactEnter(const engine::Contact& contact) override;
    void OnTriggerEnter(engine::Collider& other) override;

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    void LevelTheNose();

    PropellerType propellerType = PropellerType::None;
    // Degrees per second.
    float propellerRPM = 500;
};

}  // namespace game
