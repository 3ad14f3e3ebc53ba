#pragma once

// The best five survival runs, kept in the prefs store beside the saved level: the longest
// first (a tie goes to the higher score). Each entry is kept under "survival.best<N>.<field>"
// (N from 1); an entry that is damaged (a field missing, of the wrong kind or out of range) is
// left out, said once in the log, and the entries below it move up.

#include "mission/difficulty.h"

#include <string>
#include <vector>

namespace game {

struct SurvivalRun {
    float seconds = 0;  // survived
    int kills = 0;
    float score = 0;
    Difficulty difficulty = Difficulty::Regular;

    bool operator==(const SurvivalRun&) const = default;
};

class SurvivalRecords {
public:
    SurvivalRecords() = delete;

    static constexpr int kKept = 5;

    // The kept runs, best first.
    static std::vector<SurvivalRun> Best();
    // Keeps `run` if it is among the best five; its place from 1, or 0 when it is not kept.
    static int Add(const SurvivalRun& run);
    // "1.  4 min 05 s   23 kills   4600   REGULAR" for the start panel.
    static std::string Line(int place, const SurvivalRun& run);
    // "4 min 05 s".
    static std::string Duration(float seconds);

private:
    static void Write(const std::vector<SurvivalRun>& runs);
};

}  // namespace game
