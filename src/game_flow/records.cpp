/*
 * Keeps each total and each best score as its own prefs entry. Add takes one run and does a read,
 * a sum and a write per total; the getters read the same keys through the same range checks, so
 * writer and readers agree on what counts as valid.
 */
#include "game_flow/records.h"

#include "game_flow/prefs_reading.h"

#include "platform/files/prefs.h"

#include <algorithm>
#include <limits>

namespace game {

namespace {

constexpr const char* kRunsKey = "records.runs";
constexpr const char* kRoundsFiredKey = "records.roundsFired";
constexpr const char* kRoundsOnTargetKey = "records.roundsOnTarget";
constexpr int kMostCount = std::numeric_limits<int>::max();
constexpr float kMostScore = 1e9f;
// KindKey picks from this list by an index into kKinds, so both need the same order and length.
// Changing a string here would leave the totals stored under the old key unread.
constexpr const char* kKindKeys[] = {"fighter", "torpedoFighter", "bomber", "helicopter",
                                     "aircraft"};

int Count(const std::string& key) {
    return ReadWholePref(key, 0, 0, kMostCount);
}

// Adds without running past the largest count a prefs entry holds.
void AddTo(const std::string& key, int amount) {
    const int now = Count(key);
    // Count returns 0 to kMostCount, so the subtraction cannot overflow where `now + amount`
    // could: with 3 left to the top, adding 5 gives kMostCount. A negative amount adds nothing.
    const int added = amount > kMostCount - now ? kMostCount : now + std::max(amount, 0);
    engine::Prefs::Instance().SetInt(key, added);
}

}  // namespace

std::size_t Records::KindIndex(std::string_view kind) {
    const auto at = std::find(kKinds.begin(), kKinds.end(), kind);
    return at == kKinds.end() ? kKinds.size() - 1 : static_cast<std::size_t>(at - kKinds.begin());
}

std::string Records::KindKey(std::size_t kind) {
    return std::string("records.kills.") + kKindKeys[std::min(kind, kKinds.size() - 1)];
}

std::string Records::BestScoreKey(int level, Difficulty difficulty) {
    return "records.best.level" + std::to_string(level) + "." + DifficultyKey(difficulty);
}

void Records::Add(const Run& run) {
    AddTo(kRunsKey, 1);
    AddTo(kRoundsFiredKey, run.roundsFired);
    AddTo(kRoundsOnTargetKey, run.roundsOnTarget);
    for (std::size_t kind = 0; kind < kKinds.size(); ++kind) {
        if (run.kills[kind] > 0) {
            AddTo(KindKey(kind), run.kills[kind]);
        }
    }
    // BestScore gives -1 when nothing is kept, so even a first score of 0 is stored. The cap
    // matches the upper limit BestScore reads with; a larger stored value would be taken for
    // damaged.
    if (run.level >= 1 && run.level <= 5 && run.score > BestScore(run.level, run.difficulty)) {
        engine::Prefs::Instance().SetFloat(BestScoreKey(run.level, run.difficulty),
                                           std::min(run.score, kMostScore));
    }
}

int Records::Runs() {
    return Count(kRunsKey);
}

int Records::Kills(std::size_t kind) {
    return Count(KindKey(kind));
}

int Records::RoundsFired() {
    return Count(kRoundsFiredKey);
}

int Records::RoundsOnTarget() {
    return Count(kRoundsOnTargetKey);
}

float Records::BestScore(int level, Difficulty difficulty) {
    return ReadNumberPref(BestScoreKey(level, difficulty), -1, -1, kMostScore);
}

}  // namespace game
