/*
 * Reads the mission manager's death flag, checking first that an instance exists.
 */
#include "support/player_down.h"

#include "game_flow/on_game_manager.h"

namespace game {

bool PlayerIsDown() {
    return OnGameManager::instance && OnGameManager::instance->m_PlayerIsDead;
}

}  // namespace game
