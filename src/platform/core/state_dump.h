#pragma once

// The state dump: time, frame count, time scale, prefs and every object (name, tag, layer,
// active flags, world placement, parent, and each component's type and scene-set fields).

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>

namespace engine {

class World;

nlohmann::json DumpState(World& world);
// Writes the dump as indented JSON through the atomic writer (platform/files/atomic_file.h);
// false, with a log line saying why, when the file cannot be written.
bool WriteStateDump(World& world, const std::filesystem::path& file);

}  // namespace engine
