#pragma once

// Drops torpedoes from an aircraft that something else flies. While the ship is within range
// and no more than 30 degrees off the nose, one drop attempt is kept armed; WakeInterval
// seconds after arming, a torpedo falls from one unit below the aircraft with a chance of
// dropBombInterval percent.

#include "aircraft/ordnance_dropper.h"

#include "platform/time/timers.h"

namespace game {

class DroperTorpedo : public OrdnanceDropper {
public:
    float WakeInterval = 0.9f;

private:
    engine::Ref<engine::Transform> m_Target;

public:
    // A chance in percent, despite the name.
    float dropBombInterval = 61;
    engine::Template TorpedoPrefab;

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
