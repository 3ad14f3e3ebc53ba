#pragma once

// Reading a file that comes from outside the program (a scene, a template, an input script or
// recording, saved progress): only a regular file is read (a FIFO, a device or a folder is
// refused at once, so nothing can block the game or feed it without end), at most
// kMaxOutsideFileBytes of it, and a failing read is reported instead of thrown.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// The largest file the game reads from outside: 8 MiB (a level's scene is about 32 KB; a
// recording of an hour's play with the pointer always moving stays below this).
inline constexpr std::size_t kMaxOutsideFileBytes = std::size_t{8} << 20;

// The whole file, or none with `error` set to "cannot be read (<reason>)" (reasons name the
// system's error, or say it is a folder, a FIFO, a device, or larger than 8 MB).
std::optional<std::string> ReadOutsideFile(const std::filesystem::path& file, std::string& error);

}  // namespace engine
