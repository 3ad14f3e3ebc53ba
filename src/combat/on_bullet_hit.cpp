/*
 * Takes health from the player's rig when enemy ordnance touches this object. The rig's event hub
 * is looked up at start and again each frame until it is found, because the mission may not have a
 * player object yet.
 */
#include "combat/on_bullet_hit.h"

#include "mission/difficulty.h"
#include "mission/mission_state.h"

#include "platform/fps/player_event_hub.h"
#include "platform/physics/collider.h"
#include "platform/physics/contact.h"

namespace game {

using namespace engine;

void OnBulletHit::Describe(Fields& f) {
    Behaviour::Describe(f);
    GUNNER_FIELD(f, bigDamage);
}

void OnBulletHit::DescribeMethods(MethodTable& m) {
    Behaviour::DescribeMethods(m);
}

void OnBulletHit::OnStart() {
    FindPlayer();
}

void OnBulletHit::OnFrame() {
    if (!m_Player) {
        FindPlayer();
    }
}

void OnBulletHit::FindPlayer() {
    const MissionState* mission = MissionState::InLevel();
    if (mission && mission->PlayerObject()) {
        m_Player = mission->PlayerObject()->GetComponent<PlayerEventHub>();
    }
}

void OnBulletHit::OnContactEnter(const Contact& contact) {
    const GameObject& other = contact.otherObject();
    if (!other.CompareTag("Bullet")) {
        return;
    }
    // A hit before the rig is known cannot lower its health.
    if (!m_Player) {
        return;
    }
    // The difficulty scale is applied here because writing Health goes through
    // PlayerDamageHandler::SetCurrentHealth, which does not scale. At 1.5 a torpedo costs 10.5,
    // napalm 3 and a bullet 1.5.
    const float scale = DifficultyInPlay::Tuning().hullDamage;
    // The names must match exactly, "(Clone)" included; a "Bullet" object with another name costs
    // nothing.
    if (other.name() == "bullet_torpedo(Clone)") {
        m_Player->Health.Set(m_Player->Health.Get() - bigDamage * scale);
    }
    if (other.name() == "bullet_napalm(Clone)") {
        m_Player->Health.Set(m_Player->Health.Get() - normalDamage * scale);
    }
    if (other.name() == "bullet_player(Clone)") {
        m_Player->Health.Set(m_Player->Health.Get() - scale);
    }
}

}  // namespace game
