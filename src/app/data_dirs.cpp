/*
 * Builds the ordered list of folders searched for game data and tests whether one of them holds
 * the scene list; no folder is checked while the list is built.
 */
#include "app/data_dirs.h"

#include <algorithm>
#include <string_view>
#include <system_error>

namespace app {

namespace fs = std::filesystem;

fs::path ExecutableDir() {
    std::error_code error;
    const fs::path self = fs::read_symlink("/proc/self/exe", error);
    if (!error && !self.empty()) {
        return self.parent_path();
    }
    return fs::current_path(error);
}

std::vector<fs::path> DataDirs(const std::vector<std::string>& front, const char* environment,
                               const fs::path& executableDir) {
    std::vector<fs::path> dirs(front.begin(), front.end());
    std::string_view listed = environment ? environment : "";
    while (!listed.empty()) {
        // An empty entry is skipped: "/a::/b" yields "/a", then nothing, then "/b". The min calls
        // stop at the end of the text, since the last entry may have no colon.
        const std::size_t end = std::min(listed.find(':'), listed.size());
        if (end > 0) {
            dirs.emplace_back(listed.substr(0, end));
        }
        listed.remove_prefix(std::min(end + 1, listed.size()));
    }
    dirs.push_back((executableDir / GUNNER_DATA_FROM_BINARY).lexically_normal());
    return dirs;
}

bool HoldsGameData(const std::vector<fs::path>& dirs) {
    for (const fs::path& dir : dirs) {
        std::error_code error;
        // With an error code, an unreadable folder counts as a miss instead of throwing.
        if (fs::is_regular_file(dir / "scenes" / "build.json", error)) {
            return true;
        }
    }
    return false;
}

}  // namespace app
