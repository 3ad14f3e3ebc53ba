#pragma once

// What the bomb and torpedo droppers share: finding the ship, keeping one drop attempt armed
// on a one-shot timer, and the attempt itself, a draw that may release a clone one unit
// below the aircraft. Each dropper decides by itself whether the ship is in reach.

#include "platform/core/behaviour.h"
#include "platform/core/blueprint.h"
#include "platform/time/timers.h"

#include <functional>

namespace game {

class OrdnanceDropper : public engine::Behaviour {
protected:
    // Whether the ship is closer than `range`, with `toShip` the vector from the aircraft to
    // it. The ship is looked up by its tag while `target` is unset.
    bool ShipWithin(engine::Ref<engine::Transform>& target, float range,
                    engine::Vec3& toShip) const;
    // Arms `attempt` on `timer`, `delay` seconds from now, unless an attempt is armed already.
    void KeepOneArmed(engine::TimerHandle& timer, float delay, std::function<void()> attempt);
    // Draws from 0 to 99; under `chancePercent`, `prefab` is cloned one unit straight below
    // the aircraft, turned as the aircraft is.
    void DropAttempt(const engine::Template& prefab, float chancePercent);
};

}  // namespace game
