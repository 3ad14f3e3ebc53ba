#pragma once

// A gun mount that attacks the player rig only inside a cone of 60 degrees around the nose of
// the object it is mounted on (its parent), and beyond 30 units. A mount without a parent
// measures the cone from its own nose.

#include "support/enemy_turret.h"

namespace engine {
class Shooter;
}

namespace game {

class SimpleAITurret : public EnemyTurret {
public:
    void AttackTarget();

protected:
    void OnStart() override;
    void Engage() override;

private:
    engine::Ref<engine::Shooter> m_Shooter;
};

}  // namespace game
