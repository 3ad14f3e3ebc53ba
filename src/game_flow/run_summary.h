#pragma once

// What happened in a run, in a few lines for the end of a headless game: the scene, the score,
// the ship's health, the aircraft still in the air, the gunnery (rounds fired by the rig's guns,
// rounds that struck an aircraft, aircraft downed) and, when a result panel is up, its labels.

#include <string>

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace game {

std::string RunSummary(engine::World& world);

// Rounds fired by the rig's guns so far.
int RoundsFired(const engine::GameObject& rig);

// How the level in play stands: still playing, or its result panel shows a clear or a failure.
enum class LevelOutcome { Playing, Cleared, Failed };
LevelOutcome CurrentOutcome();

}  // namespace game
