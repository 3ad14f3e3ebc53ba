/*
 * Eases the turn per frame toward its maximum while fire is held and back toward zero, at a faster
 * rate, once it is released.
 */
#include "support/spin_muzzle.h"

#include "platform/fps/rig_input.h"
#include "platform/input/input.h"

namespace game {

using namespace engine;

void SpinMuzzle::Describe(Fields& f) {
    Behaviour::Describe(f);
    GUNNER_FIELD(f, rotationSpeed);
}

void SpinMuzzle::OnStart() {
    rotationSpeed = 0;
    rigInput_ = object().GetComponentInParent<RigInput>(true);
}

bool SpinMuzzle::FireHeld() {
    return rigInput_ ? rigInput_->FireHeld() : input().GetButton("Fire1");
}

void SpinMuzzle::OnFrame() {
    if (FireHeld()) {
        // With a 0.02 second frame the speed goes from 0 to 4, then to 7.84, closing in on 100.
        rotationSpeed = Lerp(rotationSpeed, rotationSpeedMax, deltaTime() * 2);
    } else {
        rotationSpeed = Lerp(rotationSpeed, 0, deltaTime() * 3);
    }
    rotationSpeed = Clamp(rotationSpeed, 0, rotationSpeedMax);
    if (rotationSpeed > 0) {
        transform().Rotate(kForward, rotationSpeed, Space::Self);
    }
}

}  // namespace game
