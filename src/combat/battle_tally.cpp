/*
 * Looks up the world's tally and adds one on the first call.
 */
#include "combat/battle_tally.h"

namespace game {

BattleTally& BattleTally::Of(engine::World& world) {
    if (BattleTally* tally = world.FindSystem<BattleTally>()) {
        return *tally;
    }
    return world.AddSystem<BattleTally>();
}

}  // namespace game
