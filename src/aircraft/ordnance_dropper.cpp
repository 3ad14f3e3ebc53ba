/*
 * The drop helpers run in sequence: a range test, a timer holding one pending attempt, and a
 * percentage draw that clones the prefab.
 */
#include "aircraft/ordnance_dropper.h"

#include "platform/core/world.h"

namespace game {

using namespace engine;

bool OrdnanceDropper::ShipWithin(Ref<Transform>& target, float range, Vec3& toShip) const {
    if (!target) {
        GameObject* ship = world().FindWithTag("Player");
        if (!ship) {
            return false;
        }
        target = ship->transform();
    }
    // Written before the range test, so `toShip` is valid even out of range; it stays untouched
    // only when no ship exists.
    toShip = target->position() - transform().position();
    return glm::length(toShip) < range;
}

void OrdnanceDropper::KeepOneArmed(TimerHandle& timer, float delay, std::function<void()> attempt) {
    if (!timer.Active()) {
        world().timers().In(delay, *this, std::move(attempt), &timer);
    }
}

void OrdnanceDropper::DropAttempt(const Template& prefab, float chancePercent) {
    const int draw = random().Range(0, 100);
    // The strict comparison makes a chance of 25 pass on draws 0 to 24.
    if (static_cast<float>(draw) < chancePercent && prefab) {
        Clone(prefab, transform().position() + Vec3(0, -1, 0), transform().rotation());
    }
}

}  // namespace game
