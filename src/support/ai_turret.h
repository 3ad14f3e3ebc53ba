#pragma once

// A turret mount driven through the weapon controller on its object: it picks the nearest
// object carrying one of its target tags, eases toward it and launches a launcher drawn at
// random while the target lies within a narrow cone ahead. It picks afresh 3 s after each
// choice, or at once when the target is gone. A weapon controller is added when the object
// has none.

#include "platform/core/behaviour.h"

#include <string>
#include <vector>

namespace engine {
class WeaponController;
}

namespace game {

class AITurret : public engine::Behaviour {
public:
    std::vector<std::string> TargetTag{"Enemy"};
    bool m_LockAxisX = false;
    bool m_LockAxisY = false;
    bool m_LockAxisZ = false;
    float m_lookRotationSpeed = 0.1f;

    engine::GameObject* currentTarget() const { return target.get(); }
    int currentWeaponIndex() const { return indexWeapon; }

    void Describe(engine::Fields& f) override;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

private:
    void Track();
    void Acquire();

    int indexWeapon = 0;
    engine::Ref<engine::GameObject> target;
    engine::Ref<engine::WeaponController> weapon;
    float timeAIattack = 0;
};

}  // namespace game
