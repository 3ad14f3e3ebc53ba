/*
 * Lists the clip fields under the names by which scene data fills them; it plays nothing itself,
 * and code that wants a sound reads the public field.
 */
#include "support/sound_controller.h"

namespace game {

using namespace engine;

void SoundController::Describe(Fields& f) {
    Behaviour::Describe(f);
    f("m_ChopperFlySound", m_ChopperFlySound);
    f("m_ChopperExplosionSound", m_ChopperExplosionSound);
    f("m_ChopperFireSound", m_ChopperFireSound);
    f("m_FlighterFlySound", m_FlighterFlySound);
    f("m_FlighterExplosionSound", m_FlighterExplosionSound);
    f("m_FlighterFireSound", m_FlighterFireSound);
    f("m_FalldownWaterSound", m_FalldownWaterSound);
    f("m_BulletSound", m_BulletSound);
}

}  // namespace game
