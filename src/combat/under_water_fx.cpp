/*
 * Switches a camera's blur and glow as its small trigger sphere enters and leaves objects on the
 * water layer. OnStart fetches the components that the later steps test and use; the trigger
 * callbacks then start On or Off as a sequence, which waits one frame before it acts.
 */
#include "combat/under_water_fx.h"

#include "platform/base/log.h"
#include "platform/core/layers.h"
#include "platform/physics/physics_body.h"
#include "platform/physics/sphere_collider.h"
#include "platform/render/blur_effect.h"
#include "platform/render/glow_effect.h"

namespace game {

using namespace engine;

void UnderWaterFX::Describe(Fields& f) {
    Behaviour::Describe(f);
}

void UnderWaterFX::DescribeMethods(MethodTable& m) {
    Behaviour::DescribeMethods(m);
}

void UnderWaterFX::OnStart() {
    bE = GetComponent<BlurEffect>();
    gE = GetComponent<GlowEffect>();
    if (bE) {
        bE->SetEnabled(true);
    }
    if (gE) {
        gE->SetEnabled(true);
        // The intensity is set once, here; On and Off change only whether the effects are enabled.
        gE->glowIntensity = 0;
    }
    sC = GetComponent<SphereCollider>();
    if (sC) {
        sC->radius = 0.2f;
        sC->isTrigger = true;
    }
    // The camera is carried by the rig, not by physics.
    if (auto* body = GetComponent<PhysicsBody>()) {
        body->isKinematic = true;
    }
}

void UnderWaterFX::OnTriggerEnter(Collider& other) {
    if (other.object().layer() == engine::Layers::kWater) {
        StartSequence(On());
    }
}

void UnderWaterFX::OnTriggerExit(Collider& other) {
    Log::Info("collide with" + other.object().name());
    if (other.object().layer() == engine::Layers::kWater) {
        Log::Info("b");
        StartSequence(Off());
    }
}

Sequence UnderWaterFX::On() {
    co_await NextFrame();
    // The state is tested after the wait, so what counts is the blur's state one frame after the
    // crossing. The glow is looked at only when the blur has just changed.
    if (bE && !bE->enabled()) {
        bE->SetEnabled(true);
        if (gE && !gE->enabled()) {
            gE->SetEnabled(true);
        }
    }
}

Sequence UnderWaterFX::Off() {
    co_await NextFrame();
    if (bE && bE->enabled()) {
        bE->SetEnabled(false);
        if (gE && gE->enabled()) {
            gE->SetEnabled(false);
        }
    }
}

}  // namespace game
