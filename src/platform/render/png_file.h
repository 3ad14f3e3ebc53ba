#pragma once

// Writing pictures as PNG files.

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// RGBA rows from the top, written through the atomic writer (platform/files/atomic_file.h).
// False, with a log line saying why, when the file cannot be written.
bool WritePng(const std::string& path, int width, int height,
              const std::vector<std::uint8_t>& rgba);

}  // namespace engine
