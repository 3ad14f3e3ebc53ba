#pragma once

// Reading JSON that comes from outside the program (scene and template files, saves, input
// scripts). A problem is named by line and column; nesting deeper than kMaxJsonDepth is refused
// before anything recursive sees it; numbers reach float and int fields only when they fit.

#include <nlohmann/json.hpp>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The deepest nesting of lists and objects a file may hold.
inline constexpr int kMaxJsonDepth = 128;

// The document, or none with `error` set to "not valid JSON at line L, column C: <problem>".
std::optional<nlohmann::json> ParseJsonText(std::string_view text, std::string& error);

// Reads (platform/files/outside_file.h) and parses a whole file; `error` is "cannot be read
// (<reason>)" or as above.
std::optional<nlohmann::json> ParseJsonFile(const std::filesystem::path& file, std::string& error);

// A number as a finite float; none when it is no number or lies beyond a float's range.
std::optional<float> FloatOf(const nlohmann::json& value);

// A whole number (3 or 3.0) that fits in T; none otherwise.
template <class T>
std::optional<T> WholeOf(const nlohmann::json& value);

extern template std::optional<int> WholeOf<int>(const nlohmann::json&);
extern template std::optional<long long> WholeOf<long long>(const nlohmann::json&);

}  // namespace engine
