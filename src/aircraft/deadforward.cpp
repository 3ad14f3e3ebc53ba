/*
 * Scales the step by frame time: 0.02 seconds gives one unit.
 */
#include "aircraft/deadforward.h"

namespace game {

using namespace engine;

void deadforward::OnFrame() {
    const Vec3 forward = transform().forward();
    transform().Translate(forward * deltaTime() * 50.0f, Space::Self);
}

}  // namespace game
