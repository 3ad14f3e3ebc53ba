#pragma once

// Drops bombs from an aircraft that something else flies. While the ship is within range and
// not behind the aircraft, one drop attempt is kept armed; WakeInterval seconds after arming,
// a bomb falls from one unit below the aircraft with a chance of dropBombInterval percent.

#include "aircraft/ordnance_dropper.h"

#include "platform/time/timers.h"

namespace game {

class Bomber : public OrdnanceDropper {
private:
    float WakeInterval = 0.9f;

public:
    engine::Ref<engine::Transform> m_Target;

private:
    // A chance in percent, despite the name.
    float dropBombInterval = 99;

public:
    engine::Template BombPrefab;

private:
    [[maybe_unused]] bool attacking = false;
    engine::TimerHandle m_Timer;

public:
    float distanceToAttack = 700;

    void Describe(engine::Fields& f) override;

protected:
    void OnStart() override;
    void OnFrame() override;
};

}  // namespace game
