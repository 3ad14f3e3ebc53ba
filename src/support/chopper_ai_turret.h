#pragma once

// The gun of an enemy helicopter: attacks the player rig for a whole wake interval once it
// has found it, turning toward it and firing its one shooter every frame.

#include "support/enemy_turret.h"

namespace engine {
class Shooter;
}

namespace game {

class ChopperAITurret : public EnemyTurret {
public:
    // Holds or releases the pending wake call.
    virtual void PauseTimer(bool pause);

    void AttackTarget();

    static void DescribeMethods(engine::MethodTable& m);

protected:
    void OnStart() override;
    void Engage() override;

private:
    engine::Ref<engine::Shooter> m_Shooter;
};

}  // namespace game
