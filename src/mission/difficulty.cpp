/*
 * Turns a Difficulty into the factors and aids play uses, the texts shown to the player and the
 * keys that files and the command line use. TuningOf hands out references to function statics, so
 * a caller may keep one until the program ends. The switches treat Regular, and a value outside
 * the enumeration, as the fallback.
 */
#include "mission/difficulty.h"

#include <cstring>

namespace game {

const DifficultyTuning& TuningOf(Difficulty difficulty) {
    // Recruits see their aim helped more and are hurt less; veterans meet tighter guns and
    // tougher aircraft and aim with brackets alone: no lead ring, no arrows toward aircraft
    // out of view.
    static const DifficultyTuning kRecruit{0.55f, 0.75f, 1.6f, true, true, 1.3f};
    static const DifficultyTuning kRegular{};
    // Values follow the field order of DifficultyTuning, so moving a field there changes their
    // meaning here. A hit of 20 damage costs the ship 20 * 1.35 = 27.
    static const DifficultyTuning kVeteran{1.35f, 1.25f, 0.8f, false, false, 1};
    switch (difficulty) {
        case Difficulty::Recruit:
            return kRecruit;
        case Difficulty::Veteran:
            return kVeteran;
        case Difficulty::Regular:
            break;
    }
    return kRegular;
}

const char* DifficultyName(Difficulty difficulty) {
    switch (difficulty) {
        case Difficulty::Recruit:
            return "RECRUIT";
        case Difficulty::Veteran:
            return "VETERAN";
        case Difficulty::Regular:
            break;
    }
    return "REGULAR";
}

const char* DifficultyLine(Difficulty difficulty) {
    switch (difficulty) {
        case Difficulty::Recruit:
            return "Hits hurt the ship less, aircraft fall sooner, wide enemy fire, a large lead "
                   "ring.";
        case Difficulty::Veteran:
            return "Hits hurt more, aircraft take more rounds, tight enemy fire, no lead ring or "
                   "edge arrows.";
        case Difficulty::Regular:
            break;
    }
    return "The battle as it was planned: the lead ring and the edge arrows help your aim.";
}

// Indexes the table directly, so the value must be one of the three enumerators and the table must
// keep their order.
const char* DifficultyKey(Difficulty difficulty) {
    return kDifficultyKeys[static_cast<int>(difficulty)];
}

// Matches exactly, case included: "veteran" is found at index 2 and gives Veteran, "Veteran" gives
// nullopt. `key` must not be null, since strcmp reads it.
std::optional<Difficulty> DifficultyFromKey(const char* key) {
    for (int d = 0; d < 3; ++d) {
        if (std::strcmp(key, kDifficultyKeys[d]) == 0) {
            return static_cast<Difficulty>(d);
        }
    }
    return std::nullopt;
}

}  // namespace game
