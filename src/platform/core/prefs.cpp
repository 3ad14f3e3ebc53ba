/*
 * Keeps typed key-value settings in memory and mirrors them to a JSON file. Open picks the file
 * and loads it, setting a damaged one aside; the getters then read only the map. A setter or
 * DeleteKey that changes something rewrites the whole file at once through Save, so there is no
 * separate flush to call. With no file path set, Save does nothing.
 */
#include "platform/core/prefs.h"

#include "platform/core/browser_storage.h"
#include "platform/core/log.h"

#include <nlohmann/json.hpp>

#include <unistd.h>
#include <cstdio>
#include <cstdlib>
#include <fstream>

namespace engine {

namespace fs = std::filesystem;
using nlohmann::json;

Prefs& Prefs::Instance() {
    static Prefs prefs;
    return prefs;
}

// The first that is set wins: the caller's override, GUNNER_DATA_DIR, XDG_DATA_HOME, HOME, then a
// directory under the current one. An empty variable counts as unset.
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

// Moves a damaged file aside under a name that is not taken yet.
fs::path SetAside(const fs::path& file) {
    // Takes the first free number, so with ".damaged-1" present the file becomes ".damaged-2" and
    // earlier copies survive. An empty path tells that the rename failed.
    for (int n = 1;; ++n) {
        fs::path aside = file;
        aside += ".damaged-" + std::to_string(n);
        std::error_code error;
        if (!fs::exists(aside, error)) {
            fs::rename(file, aside, error);
            return error ? fs::path() : aside;
        }
    }
}

// On failure `problem` completes a sentence that starts with the file's name, and `values` may
// hold the entries read before the bad one.
bool ReadValues(const fs::path& file, std::map<std::string, Prefs::Value, std::less<>>& values,
                std::string& problem) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        problem = "cannot be read";
        return false;
    }
    // The last argument turns exceptions off, so bad syntax gives a discarded value instead of a
    // throw.
    json document = json::parse(in, nullptr, false);
    if (document.is_discarded() || !document.is_object()) {
        problem = "is not a JSON object";
        return false;
    }
    for (const auto& [key, entry] : document.items()) {
        if (!entry.is_object() || !entry.contains("type") || !entry.contains("value")) {
            problem = "entry '" + key + "' is malformed";
            return false;
        }
        const std::string type = entry["type"].is_string() ? entry["type"].get<std::string>() : "";
        const json& v = entry["value"];
        if (type == "int" && v.is_number_integer()) {
            values[key] = v.get<int>();
        } else if (type == "float" && v.is_number()) {
            // Whole numbers are accepted too, so a float entry edited to 3 still loads.
            values[key] = v.get<float>();
        } else if (type == "string" && v.is_string()) {
            values[key] = v.get<std::string>();
        } else {
            problem = "entry '" + key + "' has a wrong type";
            return false;
        }
    }
    return true;
}

}  // namespace

// A missing file is a normal first start and leaves the values empty without a message.
void Prefs::Open(const fs::path& dir) {
    values_.clear();
    std::error_code error;
    fs::create_directories(dir, error);
    file_ = dir / "prefs.json";
    if (!fs::exists(file_, error)) {
        return;
    }
    std::string problem;
    // Loaded into a map of its own, so a file whose third entry is bad contributes nothing from
    // the first two.
    std::map<std::string, Value, std::less<>> loaded;
    if (ReadValues(file_, loaded, problem)) {
        values_ = std::move(loaded);
        return;
    }
    // Moved away because the next Save would replace the file under this name.
    const fs::path aside = SetAside(file_);
    Log::Error("Saved progress " + file_.string() + " " + problem + "; kept it as " +
               aside.string() + " and started from defaults");
}

void Prefs::OpenInMemory() {
    values_.clear();
    // The empty path is what makes Save return early.
    file_.clear();
}

// The stored type must match exactly: a value set with SetFloat gives the fallback here, with no
// conversion. The other getters work alike.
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
    auto it = values_.find(key);
    if (it != values_.end()) {
        values_.erase(it);
        Save();
    }
}

void Prefs::Put(std::string_view key, Value value) {
    auto it = values_.find(key);
    // An unchanged value costs no disk write. The type is part of the comparison, so replacing int
    // 1 with float 1 does save.
    if (it != values_.end() && it->second == value) {
        return;
    }
    values_.insert_or_assign(std::string(key), std::move(value));
    Save();
}

// Writes a temporary file and renames it over the real one, so a crash midway leaves the old file
// whole.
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
            // The type is stored beside the value because JSON alone would not keep int and float
            // apart for ReadValues.
            document[key] = {{"type", "string"}, {"value", std::get<std::string>(value)}};
        }
    }
    const std::string text = document.dump(2) + "\n";
    fs::path temporary = file_;
    temporary += ".tmp";
    std::FILE* out = std::fopen(temporary.c_str(), "wb");
    bool written = out && std::fwrite(text.data(), 1, text.size(), out) == text.size();
    // The data is forced to disk before the rename; otherwise the new name could point at
    // incomplete contents after a power loss.
    written = out && std::fflush(out) == 0 && ::fsync(fileno(out)) == 0 && written;
    if (out) {
        std::fclose(out);
    }
    std::error_code error;
    if (written) {
        fs::rename(temporary, file_, error);
    }
    // Runs only once the file is in place under its final name.
    if (written && !error) {
        KeepSavedFiles();
    }
    // The half-made file is removed and the old one stays; the values in memory keep the change.
    if (!written || error) {
        fs::remove(temporary, error);
        Log::Error("Could not save progress to " + file_.string());
    }
}

}  // namespace engine
