#pragma once

// The gun of an enemy fighter: like the helicopter's, but it turns and fires only while the
// player rig is more than 30 units away and in front of the mount, and it fires every shooter
// on its object.

#include "support/enemy_turret.h"

#include <vector>

namespace engine {
class Shooter;
}

namespace game {

class FlighterAITurret : public EnemyTurret {
public:
    // Holds or releases the pending wake call.
    virtual void PauseTimer(bool pause);

    void AttackTarget();

    static void DescribeMethods(engine::MethodTable& m);

protected:
    void OnStart() override;
    void Engage() override;

private:
    std::vector<engine::Ref<engine::Shooter>> m_Shooters;
};

}  // namespace game
