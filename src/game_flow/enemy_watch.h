#pragma once

// Watches the levels of a run being played, frame by frame: how soon the enemy first comes
// within gun range of the ship, the longest stretch of a level without an aircraft there, and
// how each level ended (cleared or lost, when, with what hull left and how many kills). A
// level is watched from its start until it is cleared or lost; a new mission manager starts
// the watch of a new level.

#include "platform/base/ref.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class PlayerEventHub;
class World;
}  // namespace engine

namespace game {

class OnGameManager;

class EnemyWatch {
public:
    // The distance from the player rig within which an aircraft counts as within gun range:
    // where a steady gunner opens fire.
    static constexpr float kGunRange = 900;

    void Sample(engine::World& world);

    // Of the level being watched: seconds of level time, none while no aircraft has come
    // within range; and the longest stretch without one, up to now or the level's end.
    std::optional<float> firstInRange() const { return firstInRange_; }
    float longestGap() const { return longestGap_; }
    // One line per level watched, the last one possibly still running.
    std::string Summary() const;

private:
    std::string LevelLine() const;
    // The player rig of the level, looked up again only when it has gone.
    engine::GameObject* Rig(engine::World& world);

    std::vector<std::string> finished_;
    engine::Ref<OnGameManager> level_;
    engine::Ref<engine::GameObject> rig_;
    engine::Ref<engine::PlayerEventHub> hub_;
    int levelNumber_ = 0;
    std::string outcome_;
    float levelTime_ = 0;
    float lastInRange_ = 0;
    std::optional<float> firstInRange_;
    float longestGap_ = 0;
    float hull_ = 0;
    int kills_ = 0;
};

}  // namespace game
