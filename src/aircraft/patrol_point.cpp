/*
 * Lists the cached position as a field and fills it at creation.
 */
#include "aircraft/patrol_point.h"

namespace game {

using namespace engine;

void PatrolPoint::Describe(Fields& f) {
    Behaviour::Describe(f);
    f("position", position);
}

void PatrolPoint::OnCreate() {
    position = transform().position();
}

}  // namespace game
