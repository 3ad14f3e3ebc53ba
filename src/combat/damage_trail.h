#pragma once

// Shows an aircraft's damage as it flies: its `smoke` emitter runs while its health is below
// `smokeBelow` of the most it has, its `fire` emitter while below `fireBelow`. Health that comes
// back (a respawn) puts them out.

#include "platform/core/behaviour.h"

namespace engine {
class ParticleEmitter;
}

namespace game {

class DamageHandler;

class DamageTrail : public engine::Behaviour {
public:
    engine::Ref<engine::ParticleEmitter> smoke;
    engine::Ref<engine::ParticleEmitter> fire;
    float smokeBelow = 0.5f;
    float fireBelow = 0.25f;

    void Describe(engine::Fields& f) override;

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    engine::Ref<DamageHandler> health_;
};

}  // namespace game
