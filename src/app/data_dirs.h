#pragma once

// Where the gunner executable finds its data (scenes, templates, textures): the folders given
// for development first, then the data beside the executable, at the same relative path in an
// install (<prefix>/share/pacific-gunner next to <prefix>/bin/gunner) and in the build tree
// (build/share/pacific-gunner next to build/src/gunner). Nothing depends on where the tree was
// built or installed, so a moved install keeps working.

#include <filesystem>
#include <string>
#include <vector>

namespace app {

// The folder of the running executable; the working folder where that cannot be read.
std::filesystem::path ExecutableDir();

// The asset folders in search order: each of `front` (--assets), then the folders listed in
// `environment` (GUNNER_ASSETS, separated by ':'), then the data beside `executableDir`.
std::vector<std::filesystem::path> DataDirs(const std::vector<std::string>& front,
                                            const char* environment,
                                            const std::filesystem::path& executableDir);

// True when one of the folders holds the game's scene list (scenes/build.json).
bool HoldsGameData(const std::vector<std::filesystem::path>& dirs);

}  // namespace app
