#include "game_flow/medals.h"

#include "game_flow/prefs_reading.h"

#include "platform/files/prefs.h"

#include <bit>
#include <cmath>

namespace game {

namespace {

// Set from the built-in gunner's runs at REGULAR: the hull and the time of its sure (expert)
// skill's clears, a little more than those, so three stars ask for a clean, quick fight; the
// share of hits above what either skill lands (the bombers of levels 3 and 4 are big and slow,
// so more rounds strike them).
constexpr MedalRules kRules[] = {
    {95, 8, 0.25f}, {95, 24, 0.3f}, {85, 38, 0.65f}, {80, 85, 0.65f}, {50, 110, 0.4f},
};

}  // namespace

MedalRules RulesFor(int level) {
    const int index = level < 1 ? 0 : (level > 5 ? 4 : level - 1);
    return kRules[index];
}

int MedalsFor(const LevelRun& run) {
    if (!run.cleared) {
        return 0;
    }
    const MedalRules rules = RulesFor(run.level);
    int medals = kClearMedal;
    if (run.hullLeft >= rules.hullLeft) {
        medals |= kHullMedal;
    }
    const float share = run.roundsFired > 0 ? static_cast<float>(run.roundsOnTarget) /
                                                  static_cast<float>(run.roundsFired)
                                            : 0.0f;
    if (run.seconds <= rules.seconds || share >= rules.hitShare) {
        medals |= kSharpMedal;
    }
    return medals;
}

int MedalCount(int medals) {
    return std::popcount(static_cast<unsigned>(medals & kAllMedals));
}

std::string MedalStars(int medals) {
    std::string stars;
    for (int bit : {kClearMedal, kHullMedal, kSharpMedal}) {
        stars += (medals & bit) ? "\u2605" : "\u2606";
    }
    return stars;
}

std::string MedalRulesLine(int level) {
    const MedalRules rules = RulesFor(level);
    return "\u2605 cleared   \u2605 hull " + std::to_string(static_cast<int>(rules.hullLeft)) +
           "% or more   \u2605 within " + std::to_string(static_cast<int>(rules.seconds)) +
           " s or " + std::to_string(static_cast<int>(std::lround(rules.hitShare * 100))) +
           "% hits";
}

std::string MedalBook::KeyFor(int level) {
    return "medals.level" + std::to_string(level);
}

int MedalBook::Kept(int level) {
    return ReadWholePref(KeyFor(level), 0, 0, kAllMedals);
}

int MedalBook::Keep(int level, int medals) {
    const int kept = Kept(level) | (medals & kAllMedals);
    engine::Prefs::Instance().SetInt(KeyFor(level), kept);
    return kept;
}

}  // namespace game
