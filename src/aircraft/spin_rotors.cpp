/*
 * Turns the listed parts a little each frame. OnFrame derives the axis from rotorAxis anew, so a
 * change made while running takes effect on the next frame, and SpinPropeller then applies it.
 */
#include "aircraft/spin_rotors.h"

namespace game {

using namespace engine;

void SpinRotors::Describe(Fields& f) {
    Behaviour::Describe(f);
    GUNNER_FIELD(f, forwardPropellers);
    GUNNER_FIELD(f, rotorAxis);
    GUNNER_FIELD(f, propellerRPM);
}

void SpinRotors::OnStart() {}

void SpinRotors::OnFrame() {
    switch (rotorAxis) {
        case RotorAxis::None:
            propelAxis = Vec3(0);
            break;
        case RotorAxis::Forward:
            propelAxis = kForward;
            break;
        case RotorAxis::Upward:
            propelAxis = kUp;
            break;
        case RotorAxis::Sideward:
            propelAxis = kRight;
            break;
        // A value outside the enum keeps the axis of the frame before.
        default:
            break;
    }
    SpinPropeller();
}

void SpinRotors::SpinPropeller() {
    if (forwardPropellers.empty()) {
        propelAxis = Vec3(0);
        return;
    }
    if (propelAxis == Vec3(0)) {
        return;
    }
    for (const Ref<Transform>& part : forwardPropellers) {
        if (part) {
            // Scaled by frame time: 500 over a 0.02 s frame turns a part 10 degrees.
            part->Rotate(propelAxis, deltaTime() * propellerRPM, Space::Self);
        }
    }
}

}  // namespace game
