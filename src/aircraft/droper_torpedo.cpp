/*
 * Passes the ship through a range gate and then a bearing gate each frame before arming a drop.
 * The bearing test needs the vector that ShipWithin fills in, so the order matters.
 */
#include "aircraft/droper_torpedo.h"

namespace game {

using namespace engine;

void DroperTorpedo::Describe(Fields& f) {
    Behaviour::Describe(f);
    GUNNER_FIELD(f, WakeInterval);
    GUNNER_FIELD(f, dropBombInterval);
    GUNNER_FIELD(f, TorpedoPrefab);
    GUNNER_FIELD(f, distanceToAttack);
}

void DroperTorpedo::OnStart() {}

void DroperTorpedo::OnFrame() {
    Vec3 toShip;
    if (!ShipWithin(m_Target, distanceToAttack, toShip)) {
        return;
    }
    if (Angle(transform().forward(), toShip) > 30) {
        return;
    }
    KeepOneArmed(m_Timer, WakeInterval, [this] { DropAttempt(TorpedoPrefab, dropBombInterval); });
}

}  // namespace game
