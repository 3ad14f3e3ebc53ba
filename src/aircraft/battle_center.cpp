/*
 * Adds FixedFloor to the fields the base behaviour describes.
 */
#include "aircraft/battle_center.h"

namespace game {

void BattleCenter::Describe(engine::Fields& f) {
    Behaviour::Describe(f);
    GUNNER_FIELD(f, FixedFloor);
}

}  // namespace game
