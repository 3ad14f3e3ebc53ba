#pragma once

// The options of the gunner executable.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

// Bounds of the numbers the options take.
inline constexpr long long kMaxSceneNumber = 999;
inline constexpr long long kMaxFrames = 1'000'000'000;
inline constexpr double kMinFrameTime = 1e-4;
inline constexpr double kMaxFrameTime = 1.0;
inline constexpr double kDefaultFrameTime = 1.0 / 60.0;
inline constexpr int kMinWindowWidth = 160;
inline constexpr int kMinWindowHeight = 120;
inline constexpr int kMaxWindowSide = 8192;

struct RunOptions {
    bool headless = false;
    std::optional<int> scene;
    std::string sceneFile;
    std::optional<long long> frames;
    std::optional<double> seconds;
    std::optional<double> dt;
    std::uint32_t seed = 1;
    bool autoplay = false;
    std::string autoplaySkill = "expert";  // "expert" or "novice"
    // End the run as soon as a level's result shows, instead of playing on.
    bool oneLevel = false;
    // Play at this difficulty ("recruit", "regular", "veteran") whatever the options say.
    std::string difficulty;
    std::string inputScript;
    // Where to write the session as an input script that replays it.
    std::string record;
    std::string dumpState;
    std::string screenshot;
    std::string dataDir;
    // Asset folders searched before the game's own data, in this order (for development).
    std::vector<std::string> assetDirs;
    int windowWidth = 800;
    int windowHeight = 480;
    bool quiet = false;
    // Only these sound clips are heard (all when empty), to measure one kind of sound.
    std::vector<std::string> soloSounds;
};

struct ParsedOptions {
    RunOptions options;
    // Set when the program should end at once with this code (help shown, or a bad option).
    std::optional<int> exitCode;
};

ParsedOptions ParseRunOptions(int argc, const char* const* argv);

}  // namespace app
