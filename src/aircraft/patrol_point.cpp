/*
 * Copies the world position at creation, so movers can read it without the transform.
 */
#include "aircraft/patrol_point.h"

namespace game {

using namespace engine;

void PatrolPoint::Describe(Fields& f) {
    Behaviour::Describe(f);
    GUNNER_FIELD(f, position);
}

void PatrolPoint::OnCreate() {
    position = transform().position();
}

}  // namespace game
