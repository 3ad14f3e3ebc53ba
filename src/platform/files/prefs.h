#pragma once

// The prefs store: integers, floats and texts by key, kept in memory and written atomically to
// <data dir>/prefs.json on every change (a temporary file made afresh and never through a link,
// synced, renamed over the old one, and the folder synced), so a crash or power loss never loses
// or half-writes progress. A missing file gives defaults; a damaged one is moved aside under a
// new name (never overwritten), reported once in the log, and defaults are used. When it cannot
// be moved aside, it is left alone and nothing is saved in that run. A failed save keeps the
// old file and says why, in the log and in saveError().

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

class Prefs {
public:
    // The process-wide store.
    static Prefs& Instance();

    // Reads <dir>/prefs.json and writes there from now on. A missing folder is made by the first
    // save.
    void Open(const std::filesystem::path& dir);
    // Forgets every value and keeps them in memory only (nothing is written).
    void OpenInMemory();
    const std::filesystem::path& file() const { return file_; }

    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    bool HasKey(std::string_view key) const;

    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string value);
    void DeleteKey(std::string_view key);

    using Value = std::variant<int, float, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;
    const Values& values() const { return values_; }

    // Why the last save failed; empty once a save succeeds.
    const std::string& saveError() const { return saveError_; }

    // Reads the text of a prefs file into `values`; false with the problem when it is damaged.
    static bool ParseValues(std::string_view text, Values& values, std::string& problem);

    // The folder saved progress lives in: `override` when given, else $GUNNER_DATA_DIR, else
    // $XDG_DATA_HOME/pacific-gunner, else ~/.local/share/pacific-gunner.
    static std::filesystem::path DefaultDataDir(const std::string& override = {});

private:
    void Put(std::string_view key, Value value);
    void Save() const;

    Values values_;
    std::filesystem::path file_;
    mutable std::string saveError_;
    // Set when the file on disk must not be written over in this run, with the reason.
    std::string keepOff_;
};

}  // namespace engine
