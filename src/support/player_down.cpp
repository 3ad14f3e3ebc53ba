/*
 * Reads the current level's mission state, checking that one exists first.
 */
#include "support/player_down.h"

#include "mission/mission_state.h"

namespace game {

bool PlayerIsDown() {
    return MissionState::InLevel() && MissionState::InLevel()->PlayerIsDead();
}

}  // namespace game
