#pragma once

// Up to three medals (stars) for a level: one for clearing it, one for the hull left at the
// end, one for a quick clear or a sharp eye (the time, or the share of rounds that struck an
// aircraft). The thresholds are the level's own and shown on the result panel. The medals a
// level has ever earned are kept in the prefs store under "medals.level<N>", as a set: a
// medal once earned stays, whichever run earned it.

#include <string>

namespace game {

struct LevelRun {
    int level = 1;
    bool cleared = false;
    float hullLeft = 0;  // of 100
    float seconds = 0;
    int roundsFired = 0;
    int roundsOnTarget = 0;
};

struct MedalRules {
    float hullLeft = 0;  // at least this much hull at the end
    float seconds = 0;   // cleared within this time...
    float hitShare = 0;  // ...or with at least this share of rounds on target
};

// Medals as bits of a set.
enum MedalBits : int { kClearMedal = 1, kHullMedal = 2, kSharpMedal = 4, kAllMedals = 7 };

MedalRules RulesFor(int level);
// The medals `run` earns; none for a level that was not cleared.
int MedalsFor(const LevelRun& run);
int MedalCount(int medals);
// Three stars, filled for each medal in `medals`: "★★☆".
std::string MedalStars(int medals);
// The rules as the result panel shows them.
std::string MedalRulesLine(int level);

class MedalBook {
public:
    MedalBook() = delete;

    static std::string KeyFor(int level);
    // The medals kept for `level`; a damaged entry reads as none, said once in the log.
    static int Kept(int level);
    // Adds `medals` to those kept for `level` and returns the set now kept.
    static int Keep(int level, int medals);
};

}  // namespace game
