#pragma once

// On the ship's hull: enemy ordnance (tagged "Bullet") that touches it lowers the rig's
// Health by its kind, told apart by the clone's name. Health is only written here; the
// mission manager decides when the level is lost.

#include "platform/core/behaviour.h"

namespace engine {
class PlayerEventHub;
}

namespace game {

class OnBulletHit : public engine::Behaviour {
public:
    float bigDamage = 7;

    void Describe(engine::Fields& f) override;
    static void DescribeMethods(engine::MethodTable& m);

    void OnContactEnter(const engine::Contact& contact) override;

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    void FindPlayer();

    engine::Ref<engine::PlayerEventHub> m_Player;
    float normalDamage = 2;
};

}  // namespace game
