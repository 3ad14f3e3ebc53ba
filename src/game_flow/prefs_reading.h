#pragma once

// Reading the game's own entries of the prefs store. A missing entry reads as its fallback; one
// that is damaged (of the wrong kind) or out of range falls back too and is said once in the
// log, however often it is read.

#include "platform/files/prefs.h"

#include <string>

namespace game {

// The stored value of `key`; none when it is missing.
const engine::Prefs::Value* StoredPref(const std::string& key);

// Warns, once a run for each key, that `key` was damaged and `fallback` stands in for it.
void ReportDamagedPref(const std::string& key, const std::string& fallback);

// A whole number from `min` to `max`.
int ReadWholePref(const std::string& key, int fallback, int min, int max);
// A number from `min` to `max` (a whole number stored is taken too).
float ReadNumberPref(const std::string& key, float fallback, float min, float max);

}  // namespace game
