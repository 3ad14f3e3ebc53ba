#pragma once

// The state dump: time, frame count, time scale, prefs and every object (name, tag, layer,
// active flags, world placement, parent, and each component's type and scene-set fields).

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>

namespace engine {

class World;

nlohmann::json DumpState(World& world);
// Writes the dump as indented JSON; false (and a log line) when the file cannot be written.
bool WriteStateDump(World& world, const std::filesystem::path& file);

}  // namespace engine
