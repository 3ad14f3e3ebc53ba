/*
 * Keeps named int, float and text values in memory and mirrors them to prefs.json in a data
 * folder. Open reads the file and accepts it as a whole or not at all; a bad one is moved aside,
 * and if that fails, saving is blocked so the file stays untouched. The getters read memory only.
 * A setter that changes something, or a deletion that finds its key, rewrites the entire file at
 * once through Save.
 */
#include "platform/files/prefs.h"

#include "platform/base/log.h"
#include "platform/files/atomic_file.h"
#include "platform/files/browser_storage.h"
#include "platform/files/json_text.h"
#include "platform/files/outside_file.h"

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <optional>

namespace engine {

namespace fs = std::filesystem;
using nlohmann::json;

Prefs& Prefs::Instance() {
    // Made on the first call, so it is ready even for code that runs during static initialisation.
    static Prefs prefs;
    return prefs;
}

// The first source that is not empty wins, and a variable that is set but empty counts as unset.
// The override and GUNNER_DATA_DIR are used as they stand; the others get a folder of the game's
// own below them. The last resort is relative to the working directory.
fs::path Prefs::DefaultDataDir(const std::string& override) {
    if (!override.empty()) {
        return override;
    }
    if (const char* dir = std::getenv("GUNNER_DATA_DIR"); dir && *dir) {
        return dir;
    }
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
        return fs::path(xdg) / "pacific-gunner";
    }
    if (const char* home = std::getenv("HOME"); home && *home) {
        return fs::path(home) / ".local" / "share" / "pacific-gunner";
    }
    return fs::path(".") / "pacific-gunner-data";
}

namespace {

// Moves a damaged file aside under a name that is not taken yet; false with the reason when
// it cannot be moved.
bool SetAside(const fs::path& file, fs::path& aside, std::string& why) {
    for (int n = 1;; ++n) {
        aside = file;
        aside += ".damaged-" + std::to_string(n);
        std::error_code error;
        // exists follows links and says no for one whose target is missing, so links are asked for
        // separately; otherwise the rename would replace it. With prefs.json.damaged-1 taken, the
        // next try is prefs.json.damaged-2.
        if (fs::exists(aside, error) || fs::is_symlink(aside, error)) {
            continue;
        }
        fs::rename(file, aside, error);
        if (error) {
            why = error.message();
            return false;
        }
        return true;
    }
}

}  // namespace

// Expects entries such as "score": {"type": "int", "value": 7}. One bad entry refuses the whole
// text, but entries read before it are already in `values`, so the caller must pass a scratch map
// and drop it on failure.
bool Prefs::ParseValues(std::string_view text, Values& values, std::string& problem) {
    std::optional<json> document = ParseJsonText(text, problem);
    if (!document) {
        return false;
    }
    if (!document->is_object()) {
        problem = "is not a JSON object";
        return false;
    }
    for (const auto& item : document->items()) {
        const std::string& key = item.key();
        const json& entry = item.value();
        if (!entry.is_object() || !entry.contains("type") || !entry.contains("value")) {
            problem = "entry '" + key + "' is malformed";
            return false;
        }
        // A type that is not a string becomes empty text, which matches no case below and ends as
        // an error.
        const std::string type = entry["type"].is_string() ? entry["type"].get<std::string>() : "";
        const json& v = entry["value"];
        // WholeOf alone would take 3.0 as well; an int entry must be written as a whole number. A
        // float entry may be written as 3, since FloatOf takes every kind of number.
        if (type == "int" && WholeOf<int>(v) && v.is_number_integer()) {
            values[key] = *WholeOf<int>(v);
        } else if (type == "float" && FloatOf(v)) {
            values[key] = *FloatOf(v);
        } else if (type == "string" && v.is_string()) {
            values[key] = v.get<std::string>();
        } else {
            problem = "entry '" + key + "' has a wrong type or a value out of range";
            return false;
        }
    }
    return true;
}

void Prefs::Open(const fs::path& dir) {
    values_.clear();
    saveError_.clear();
    keepOff_.clear();
    std::error_code error;
    file_ = dir / "prefs.json";
    // On a first run nothing is there: the values stay empty and file_ is already set for the
    // first save. A link with a missing target does not count as nothing; it goes on to fail the
    // read and is handled like a damaged file.
    if (!fs::exists(file_, error) && !fs::is_symlink(file_, error)) {
        return;
    }
    // Filled by whichever check fails: a folder, a failed read or bad content. All three go on to
    // SetAside below.
    std::string problem;
    Values loaded;
    if (fs::is_directory(file_, error)) {
        problem = "is a folder";
    } else if (const std::optional<std::string> text = ReadOutsideFile(file_, problem)) {
        if (ParseValues(*text, loaded, problem)) {
            values_ = std::move(loaded);
            return;
        }
    }
    fs::path aside;
    std::string why;
    // Once the old file is moved, keepOff_ stays empty, so the next save writes a new prefs.json
    // in its place.
    if (SetAside(file_, aside, why)) {
        Log::Error("Saved progress " + file_.string() + " " + problem + "; kept it as " +
                   aside.string() + " and started from defaults");
        return;
    }
    // Nothing is written over a file that could not be kept.
    keepOff_ = "the damaged file could not be moved aside (" + why + ")";
    Log::Error("Saved progress " + file_.string() + " " + problem + "; " + keepOff_ +
               ", so it is left as it is and this run starts from defaults without saving");
}

void Prefs::OpenInMemory() {
    values_.clear();
    // The empty path is what makes Save return without writing.
    file_.clear();
}

// A value is returned only if it was stored as this very type; nothing is converted. A key holding
// the float 2.0 gives GetInt's fallback, and the other getters work the same way.
int Prefs::GetInt(std::string_view key, int fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) {
        return fallback;
    }
    if (const int* i = std::get_if<int>(&it->second)) {
        return *i;
    }
    return fallback;
}

float Prefs::GetFloat(std::string_view key, float fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) {
        return fallback;
    }
    if (const float* f = std::get_if<float>(&it->second)) {
        return *f;
    }
    return fallback;
}

std::string Prefs::GetString(std::string_view key, std::string_view fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) {
        return std::string(fallback);
    }
    if (const std::string* s = std::get_if<std::string>(&it->second)) {
        return *s;
    }
    return std::string(fallback);
}

bool Prefs::HasKey(std::string_view key) const {
    return values_.find(key) != values_.end();
}

void Prefs::SetInt(std::string_view key, int value) {
    Put(key, value);
}
void Prefs::SetFloat(std::string_view key, float value) {
    Put(key, value);
}
void Prefs::SetString(std::string_view key, std::string value) {
    Put(key, std::move(value));
}

void Prefs::DeleteKey(std::string_view key) {
    // Deleting a key that is not there causes no write.
    auto it = values_.find(key);
    if (it != values_.end()) {
        values_.erase(it);
        Save();
    }
}

void Prefs::Put(std::string_view key, Value value) {
    auto it = values_.find(key);
    // Setting the same value again does not touch the disk. The comparison covers the type too, so
    // replacing the int 1 with the float 1.0 counts as a change.
    if (it != values_.end() && it->second == value) {
        return;
    }
    values_.insert_or_assign(std::string(key), std::move(value));
    Save();
}

// Writes all values, each with its type, so that ParseValues can restore the same kind. A failure
// is logged and kept in saveError_; the values in memory stay as they were set.
void Prefs::Save() const {
    if (file_.empty()) {
        return;
    }
    json document = json::object();
    for (const auto& [key, value] : values_) {
        if (const int* i = std::get_if<int>(&value)) {
            document[key] = {{"type", "int"}, {"value", *i}};
        } else if (const float* f = std::get_if<float>(&value)) {
            document[key] = {{"type", "float"}, {"value", *f}};
        } else {
            document[key] = {{"type", "string"}, {"value", std::get<std::string>(value)}};
        }
    }
    const std::string text = document.dump(2) + "\n";
    // From here on an empty `why` means success. A reason left by Open skips the write and is
    // reported on every save of this run.
    std::string why = keepOff_;
    if (why.empty()) {
        // The folder is made by the first save, so a run that saves nothing leaves no trace.
        std::error_code error;
        // Its error is not looked at: if the folder is missing after this, the write below fails
        // and gives the reason.
        fs::create_directories(file_.parent_path(), error);
        if (WriteFileAtomically(file_, text, why)) {
            // Called only after a complete write, so the browser's lasting storage is not handed a
            // failed one.
            KeepSavedFiles();
        }
    }
    if (why.empty()) {
        saveError_.clear();
        return;
    }
    saveError_ = why;
    Log::Error("Could not save progress to " + file_.string() + ": " + why);
}

}  // namespace engine
