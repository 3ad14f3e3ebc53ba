#pragma once

// The player's totals over every run, kept in the prefs store beside the saved level: runs
// played to a result, aircraft shot down by kind, rounds fired and rounds that struck, and the
// best score of each level at each difficulty. (The best survival runs are SurvivalRecords'.)
// A damaged entry reads as none, said once in the log, and the next run writes it afresh.

#include "mission/difficulty.h"

#include <array>
#include <string>
#include <string_view>

namespace game {

class Records {
public:
    Records() = delete;

    // The kinds counted, as AircraftKind names them.
    static constexpr std::array<std::string_view, 5> kKinds{"Fighter", "Torpedo fighter", "Bomber",
                                                            "Helicopter", "Aircraft"};

    struct Run {
        int level = 1;  // 1 to 5; anything else (survival) keeps no best score
        Difficulty difficulty = Difficulty::Regular;
        float score = 0;  // gained in the run
        int roundsFired = 0;
        int roundsOnTarget = 0;
        std::array<int, kKinds.size()> kills{};  // by kind, in the order of kKinds
    };

    static void Add(const Run& run);

    static int Runs();
    static int Kills(std::size_t kind);
    static int RoundsFired();
    static int RoundsOnTarget();
    // The best score of `level` at `difficulty`; negative when none was kept.
    static float BestScore(int level, Difficulty difficulty);

    // The index of `kind` in kKinds; the last ("Aircraft") for any other name.
    static std::size_t KindIndex(std::string_view kind);
    static std::string KindKey(std::size_t kind);
    static std::string BestScoreKey(int level, Difficulty difficulty);
};

}  // namespace game
