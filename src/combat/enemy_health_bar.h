#pragma once

// The small health bar drawn over an enemy aircraft while the player aims close to it.
// Waves of path-following aircraft get one when the wave comes. The bar's pictures and the
// "player is dead" flag come from the mission state of the scene in play; without one the bar
// stays hidden.

#include "platform/core/behaviour.h"
#include "platform/files/texture.h"

namespace engine {
class Camera;
}

namespace game {

class DamageHandler;

class enemyHealthBar : public engine::Behaviour {
public:
    void GetCurrentHealth();
    void RecvHealthVal(float hVal);
    void InitHealth(float maxVal);

    static void DescribeMethods(engine::MethodTable& m);

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnGui() override;

private:
    float health = 100;
    float maxHealth = 100;
    engine::Vec3 worldPosition{0};
    engine::Vec3 screenPosition{0};
    engine::Ref<engine::Transform> myTransform;
    engine::Ref<engine::Camera> myCamera;
    int healthBarLeft = 30;
    int barTop = 1;
    engine::AssetRef<engine::Texture> bg;
    engine::AssetRef<engine::Texture> hat;
    int width = 0;
    int height = 0;
    float fxscale = 1;
    float fyscale = 1;
    engine::Ref<DamageHandler> m_EnemyDamageHandler;
    int interval = 0;
    bool flag = false;
};

}  // namespace game
