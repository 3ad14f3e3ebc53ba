#pragma once

// The small health bar drawn over an enemy aircraft while the player aims close to it.
// Waves of path-following aircraft get one when the wave comes.

#include "platform/core/behaviour.h"

namespace game {

class enemyHealthBar : public engine::Behaviour {};

}  // namespace game
