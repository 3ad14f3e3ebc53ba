#pragma once

// What happened in a run, in a few lines for the end of a headless game: the scene, the score,
// the ship's health, the aircraft still in the air and, when a result panel is up, its labels.

#include <string>

namespace engine {
class World;
}

namespace game {

std::string RunSummary(engine::World& world);

}  // namespace game
