/*
 * Looks entries up in the prefs store and checks their kind and range before a caller gets the
 * number. Both readers go through StoredPref, return the fallback silently for a missing entry and
 * call ReportDamagedPref for a bad one, which stays in the store as it was.
 */
#include "game_flow/prefs_reading.h"

#include "platform/base/log.h"

#include <cmath>
#include <set>
#include <variant>

namespace game {

const engine::Prefs::Value* StoredPref(const std::string& key) {
    const auto& values = engine::Prefs::Instance().values();
    auto it = values.find(key);
    return it == values.end() ? nullptr : &it->second;
}

void ReportDamagedPref(const std::string& key, const std::string& fallback) {
    static std::set<std::string> reported;
    if (reported.insert(key).second) {
        engine::Log::Warning("Setting " + key + " is damaged or out of range; using the default, " +
                             fallback);
    }
}

int ReadWholePref(const std::string& key, int fallback, int min, int max) {
    const engine::Prefs::Value* v = StoredPref(key);
    if (!v) {
        return fallback;
    }
    const int* i = std::get_if<int>(v);
    if (!i || *i < min || *i > max) {
        ReportDamagedPref(key, std::to_string(fallback));
        return fallback;
    }
    return *i;
}

float ReadNumberPref(const std::string& key, float fallback, float min, float max) {
    const engine::Prefs::Value* v = StoredPref(key);
    if (!v) {
        return fallback;
    }
    float value = NAN;
    if (const float* f = std::get_if<float>(v)) {
        value = *f;
    } else if (const int* i = std::get_if<int>(v)) {
        value = static_cast<float>(*i);
    }
    // An entry that is neither float nor int leaves `value` at NaN. NaN fails both comparisons, so
    // the negated test catches it; `value < min || value > max` would let it through.
    if (!(value >= min && value <= max)) {  // NaN too
        ReportDamagedPref(key, std::to_string(fallback));
        return fallback;
    }
    return value;
}

}  // namespace game
