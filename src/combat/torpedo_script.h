#pragma once

// A torpedo: it falls like a bomb, only twice as steeply, until it meets the sea; from then on
// it runs along the surface at the ship, facing it every frame and leaving a wake. Its Damage
// component ignores the sea and bursts it on the ship.

#include "platform/core/behaviour.h"

namespace game {

class TorpedoScript : public engine::Behaviour {
public:
    bool doBomb = true;
    float velocity = 1;
    engine::Ref<engine::Transform> target;
    engine::Template waterParticle;
    engine::Template waterSplash;

    void Describe(engine::Fields& f) override;
    static void DescribeMethods(engine::MethodTable& m);

    void OnContactEnter(const engine::Contact& contact) override;

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    void Run(float dt);

    bool attack = false;
    float speed = 500;
};

}  // namespace game
