#pragma once

// A round of the player's gun. It is driven along its own forward axis with a speed that ramps
// up for 1.5 s and then dies away; on its first touch it stops, leaves impact effects where it
// is (and smoke trailing from an enemy aircraft), plays an impact sound, sends its damage to
// what it hit and goes. A round that touches nothing goes 7 s after it was fired.

#include "combat/impact_round.h"

namespace game {

class HitscanBullet : public ImpactRound {
public:
    // Seconds a round lives when it touches nothing, and seconds its thrust ramps up.
    static constexpr float kLifeTime = 7;
    static constexpr float kRampTime = 1.5f;

    engine::Template m_SmokePrefab;
    bool Projectile = false;
    float Speed = 100;
    float SpeedMax = 1000;
    float SpeedMult = 30;

    void Describe(engine::Fields& f) override;
    void OnContactEnter(const engine::Contact& contact) override;

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    float time = 0;
    engine::Ref<engine::Transform> t;
};

}  // namespace game
