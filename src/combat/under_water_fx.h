#pragma once

// On the player's camera: a tiny trigger sphere that notices the water volume (layer 4) and
// switches the camera's blur and glow on underwater and off above it, one frame after the
// sphere enters or leaves. Both are on from start-up until the camera first leaves the water.

#include "platform/core/behaviour.h"

namespace engine {
class BlurEffect;
class GlowEffect;
class SphereCollider;
}  // namespace engine

namespace game {

class UnderWaterFX : public engine::Behaviour {
public:
    void Describe(engine::Fields& f) override;
    static void DescribeMethods(engine::MethodTable& m);

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

protected:
    void OnStart() override;

private:
    engine::Sequence On();
    engine::Sequence Off();

    engine::Ref<engine::BlurEffect> bE;
    engine::Ref<engine::GlowEffect> gE;
    engine::Ref<engine::SphereCollider> sC;
};

}  // namespace game
