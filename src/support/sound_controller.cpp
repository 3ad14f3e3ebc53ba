/*
 * Lists the bank's clip references as fields, after those of the base class; there is no playback
 * here, only storage.
 */
#include "support/sound_controller.h"

namespace game {

using namespace engine;

void SoundController::Describe(Fields& f) {
    Behaviour::Describe(f);
    GUNNER_FIELD(f, m_ChopperFlySound);
    GUNNER_FIELD(f, m_ChopperExplosionSound);
    GUNNER_FIELD(f, m_ChopperFireSound);
    GUNNER_FIELD(f, m_FlighterFlySound);
    GUNNER_FIELD(f, m_FlighterExplosionSound);
    GUNNER_FIELD(f, m_FlighterFireSound);
    GUNNER_FIELD(f, m_FalldownWaterSound);
    GUNNER_FIELD(f, m_BulletSound);
}

}  // namespace game
