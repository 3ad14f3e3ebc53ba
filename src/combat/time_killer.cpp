/*
 * Sets the removal going in OnEnable, with a delay described as a field.
 */
#include "combat/time_killer.h"

namespace game {

using namespace engine;

void TimeKiller::Describe(Fields& f) {
    Behaviour::Describe(f);
    GUNNER_FIELD(f, lifeTime);
}

void TimeKiller::OnEnable() {
    Destroy(object(), lifeTime);
}

}  // namespace game
