#pragma once

// How hard the enemy presses: RECRUIT, REGULAR (the levels as they were tuned) and VETERAN.
// A difficulty scales what reaches the ship (hull damage), how hard aircraft are to bring down
// (their hit points), how closely their guns group (the spread of their shooters) and how much
// the HUD helps the gunner aim (the lead reticle and the edge arrows).

#include <optional>

namespace game {

enum class Difficulty { Recruit = 0, Regular = 1, Veteran = 2 };

struct DifficultyTuning {
    float hullDamage = 1;   // times the damage each hit does to the ship
    float enemyHealth = 1;  // times an aircraft's hit points
    float enemySpread = 1;  // times the spread of an aircraft's guns
    bool leadReticle = true;
    bool edgeArrows = true;
    float leadSize = 1;  // times the lead reticle's size
};

const DifficultyTuning& TuningOf(Difficulty difficulty);
// "RECRUIT", "REGULAR", "VETERAN".
const char* DifficultyName(Difficulty difficulty);
// What each asks of the gunner, in a line.
const char* DifficultyLine(Difficulty difficulty);
// How each difficulty is written in files and on the command line, in the enumeration's order.
inline constexpr const char* kDifficultyKeys[] = {"recruit", "regular", "veteran"};
const char* DifficultyKey(Difficulty difficulty);
std::optional<Difficulty> DifficultyFromKey(const char* key);

// The difficulty the game plays at: the options set it as they apply; a run started at a fixed
// difficulty pins it, and the options then leave it alone.
class DifficultyInPlay {
public:
    DifficultyInPlay() = delete;

    static Difficulty Get() { return pinned_.value_or(chosen_); }
    static const DifficultyTuning& Tuning() { return TuningOf(Get()); }
    static void Set(Difficulty difficulty) { chosen_ = difficulty; }
    static void Pin(std::optional<Difficulty> difficulty) { pinned_ = difficulty; }

private:
    static inline Difficulty chosen_ = Difficulty::Regular;
    static inline std::optional<Difficulty> pinned_;
};

}  // namespace game
