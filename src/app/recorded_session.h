#pragma once

// A recorded session: an input script (platform/core/input_script.h) that also says how the run
// was set up, so playing it back with --input-script gives the same run:
//   { "seed": 7, "scene": 0, "window": [800, 480], "prefs": { "Keldrane": 2, ... },
//     "frames": 900, "dt": 0.016667 or "frameTimes": [...], "events": [...] }
// "sceneFile" stands in for "scene" when the run began in a scene file. A plain input script
// has none of these and changes nothing.

#include "app/run_options.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct RecordedSession {
    std::optional<std::uint32_t> seed;
    std::optional<int> scene;
    std::string sceneFile;
    std::optional<int> windowWidth, windowHeight;
    std::optional<long long> frames;
    std::optional<double> dt;
    std::vector<float> frameTimes;
    // The prefs store as the run found it; a replay starts from these in memory and saves
    // nothing, so watching a replay never changes the player's progress or settings.
    std::optional<nlohmann::json> prefs;

    // What a script file says of its run (nothing for a plain script or an unreadable file;
    // the script reader reports those).
    static RecordedSession Read(const std::filesystem::path& file);

    // The run's set-up taken from the recording: seed, first scene, window size, and a frame
    // limit where the command line gave none.
    void ApplyTo(RunOptions& options) const;
    // Fills the prefs store with the recorded values, in memory only (when there are any).
    void SeedPrefs() const;
    // The frame time of frame `index` (0 first), when the recording fixes it.
    std::optional<double> FrameTime(long long index) const;
};

// The header of a recording of this run: seed, first scene, the screen's size and the prefs
// store now.
nlohmann::json SessionHeader(const RunOptions& options, int screenWidth, int screenHeight);

// Writes the header and the recorded script together; false, with a log line, when the file
// cannot be written.
bool WriteRecording(const std::filesystem::path& file, const nlohmann::json& header,
                    const nlohmann::json& script);

}  // namespace app
