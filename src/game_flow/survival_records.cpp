/*
 * Keeps the best survival runs in the prefs store, four keys to a place. Best reads, checks and
 * sorts the entries; Add finds the new run's place in that list and has Write store the whole list
 * again. Because Best drops damaged entries, the next Write also closes the gaps they left.
 */
#include "game_flow/survival_records.h"

#include "game_flow/prefs_reading.h"

#include "platform/files/prefs.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <variant>

namespace game {

namespace {

constexpr float kMostSeconds = 1e7f;
// Kills are read through a float, which holds whole numbers up to this limit exactly.
constexpr int kMostKills = 1'000'000;
constexpr float kMostScore = 1e9f;

std::string Key(int place, const char* field) {
    return "survival.best" + std::to_string(place) + "." + field;
}

// Longer survival wins, and the score decides between equal times. In a full tie neither is
// better, as the sorting functions need.
bool Better(const SurvivalRun& a, const SurvivalRun& b) {
    return a.seconds != b.seconds ? a.seconds > b.seconds : a.score > b.score;
}

// One field of a kept entry; none when it is missing or damaged.
std::optional<float> Number(int place, const char* field, float most) {
    const engine::Prefs::Value* v = StoredPref(Key(place, field));
    if (!v) {
        return std::nullopt;
    }
    // NAN stays in place when the stored value is neither float nor int. Comparisons with it are
    // false, so the negated range test rejects it along with values out of range.
    float value = NAN;
    if (const float* f = std::get_if<float>(v)) {
        value = *f;
    } else if (const int* i = std::get_if<int>(v)) {
        value = static_cast<float>(*i);
    }
    if (!(value >= 0 && value <= most)) {
        return std::nullopt;
    }
    return value;
}

std::optional<Difficulty> Played(int place) {
    const engine::Prefs::Value* v = StoredPref(Key(place, "difficulty"));
    const std::string* key = v ? std::get_if<std::string>(v) : nullptr;
    return key ? DifficultyFromKey(key->c_str()) : std::nullopt;
}

}  // namespace

std::vector<SurvivalRun> SurvivalRecords::Best() {
    std::vector<SurvivalRun> runs;
    for (int place = 1; place <= kKept; ++place) {
        // A place without a stored time counts as empty and is passed over without a report.
        if (!StoredPref(Key(place, "seconds"))) {
            continue;
        }
        const auto seconds = Number(place, "seconds", kMostSeconds);
        const auto kills = Number(place, "kills", static_cast<float>(kMostKills));
        const auto score = Number(place, "score", kMostScore);
        const auto difficulty = Played(place);
        if (!seconds || !kills || !score || !difficulty) {
            ReportDamagedPref("survival.best" + std::to_string(place), "left out");
            continue;
        }
        runs.push_back({*seconds, static_cast<int>(*kills), *score, *difficulty});
    }
    std::stable_sort(runs.begin(), runs.end(), Better);
    return runs;
}

int SurvivalRecords::Add(const SurvivalRun& run) {
    std::vector<SurvivalRun> runs = Best();
    // Best returns a sorted list, which upper_bound needs. A tied run goes behind those already
    // kept: one equal to the second of three different runs takes place 3.
    const auto at = std::upper_bound(runs.begin(), runs.end(), run, Better);
    const int place = static_cast<int>(at - runs.begin()) + 1;
    if (place > kKept) {
        return 0;
    }
    runs.insert(at, run);
    runs.resize(std::min<std::size_t>(runs.size(), kKept));
    Write(runs);
    return place;
}

void SurvivalRecords::Write(const std::vector<SurvivalRun>& runs) {
    engine::Prefs& prefs = engine::Prefs::Instance();
    for (int place = 1; place <= kKept; ++place) {
        const auto index = static_cast<std::size_t>(place - 1);
        // Keys past the end of the list are deleted, so an old entry does not come back at the
        // next reading.
        if (index >= runs.size()) {
            for (const char* field : {"seconds", "kills", "score", "difficulty"}) {
                prefs.DeleteKey(Key(place, field));
            }
            continue;
        }
        const SurvivalRun& run = runs[index];
        prefs.SetFloat(Key(place, "seconds"), run.seconds);
        prefs.SetInt(Key(place, "kills"), run.kills);
        prefs.SetFloat(Key(place, "score"), run.score);
        prefs.SetString(Key(place, "difficulty"), DifficultyKey(run.difficulty));
    }
}

std::string SurvivalRecords::Duration(float seconds) {
    // Negative times count as 0 and fractions are cut: 125.9 gives "2 min 05 s".
    const int whole = static_cast<int>(std::max(seconds, 0.0f));
    char text[32];
    std::snprintf(text, sizeof text, "%d min %02d s", whole / 60, whole % 60);
    return text;
}

std::string SurvivalRecords::Line(int place, const SurvivalRun& run) {
    return std::to_string(place) + ".  " + Duration(run.seconds) + "   " +
           std::to_string(run.kills) + (run.kills == 1 ? " kill   " : " kills   ") +
           std::to_string(static_cast<long long>(std::lround(run.score))) + "   " +
           DifficultyName(run.difficulty);
}

}  // namespace game
