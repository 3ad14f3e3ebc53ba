#pragma once

// Scene files by number and by path. The build list (scenes/build.json) names one file per
// scene number: 0 the menu, 1 to 5 the levels. A load requested by number happens at the end
// of the frame and replaces every object of the old scene; static state survives.

#include <filesystem>
#include <string>
#include <vector>

namespace engine {

class World;

struct LoadResult {
    bool ok = false;
    std::string error;  // "<file>: <JSON path>: <problem>" when not ok
};

class SceneLoader {
public:
    explicit SceneLoader(World& world) : world_(world) {}

    // Reads the build list from the resource folders (once, on first use).
    const std::vector<std::string>& buildList();
    int sceneCount() { return static_cast<int>(buildList().size()); }

    // Asks for scene `index` at the end of this frame; refused (with a log line) when the
    // build list has no such scene.
    bool Request(int index);
    bool hasRequest() const { return requested_ >= 0; }

    // Loads now, replacing the current scene. On error nothing changes.
    LoadResult Load(int index);
    LoadResult LoadFile(const std::filesystem::path& file, int index = -1);

    // Engine use: serves a pending request (frame step 7). Returns the result of the load.
    LoadResult ServeRequest();

    int currentIndex() const { return current_; }
    // How many scenes have been loaded so far: a new value marks a new scene.
    int loads() const { return loads_; }
    const std::string& currentName() const { return currentName_; }
    // The last load error, for the runner to report.
    const std::string& lastError() const { return lastError_; }

private:
    World& world_;
    std::vector<std::string> buildList_;
    std::filesystem::path buildFile_;
    bool listRead_ = false;
    int requested_ = -1;
    int current_ = -1;
    int loads_ = 0;
    std::string currentName_;
    std::string lastError_;
};

}  // namespace engine
