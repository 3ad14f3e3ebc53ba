/*
 * Compares quaternion components with exact zero; after a rewrite z is zero, so later frames
 * return early until something else turns the object.
 */
#include "aircraft/dont_spin.h"

namespace game {

using namespace engine;

void DontSpin::OnFrame() {
    const Quat q = transform().rotation();
    if (q.z == 0) {
        return;
    }
    if (q.x == 0 && q.y == 0) {
        return;
    }
    transform().SetRotation(glm::normalize(Quat(0, q.x, q.y, 0)));
}

}  // namespace game
