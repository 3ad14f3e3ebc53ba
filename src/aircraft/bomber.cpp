#include "aircraft/bomber.h"

namespace game {

using namespace engine;

void Bomber::Describe(Fields& f) {
    Behaviour::Describe(f);
    GUNNER_FIELD(f, m_Target);
    GUNNER_FIELD(f, BombPrefab);
    GUNNER_FIELD(f, distanceToAttack);
}

void Bomber::OnStart() {}

void Bomber::OnFrame() {
    Vec3 toShip;
    if (!ShipWithin(m_Target, distanceToAttack, toShip)) {
        return;
    }
    // The ship's signed distance ahead along the nose: only a ship behind the bomber stops it.
    if (glm::dot(transform().forward(), toShip) < -0.3f) {
        return;
    }
    KeepOneArmed(m_Timer, WakeInterval, [this] { DropAttempt(BombPrefab, dropBombInterval); });
}

}  // namespace game
