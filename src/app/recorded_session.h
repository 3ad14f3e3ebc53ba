#pragma once

// A recorded session: an input script (platform/core/input_script.h) that also says how the run
// was set up, so playing it back with --input-script gives the same run:
//   { "seed": 7, "scene": 0, "window": [800, 480], "prefs": { "Keldrane": 2, ... },
//     "frames": 900, "dt": 0.016667 or "frameTimes": [...], "events": [...] }
// "sceneFile" stands in for "scene" when the run began in a scene file. A plain input script
// has none of these and changes nothing. Every one of them is held to the bounds of the option
// it stands for (seed, scene number, window size, frame count, frame time).

#include "app/run_options.h"
#include "platform/core/input_script.h"
#include "platform/files/prefs.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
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
    std::optional<engine::Prefs::Values> prefs;
    // The recorded events.
    engine::InputScript script;

    // The recording or plain script in `file` (read as every outside file is, see
    // platform/files/outside_file.h), or none with `error` set ("<file>: <path>: <problem>").
    static std::optional<RecordedSession> Load(const std::filesystem::path& file,
                                               std::string& error);
    static std::optional<RecordedSession> Parse(std::string_view text, const std::string& file,
                                                std::string& error);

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

// The recording's text, header and script together with one event a line; none, with `error`
// set, when the header cannot be written as JSON (a scene file whose name is not UTF-8).
std::optional<std::string> RecordingText(const nlohmann::json& header, const nlohmann::json& script,
                                         std::string& error);

// Writes the recording through the atomic writer (platform/files/atomic_file.h); false, with a
// log line saying why, when it cannot be written or is too long to be read back.
bool WriteRecording(const std::filesystem::path& file, const nlohmann::json& header,
                    const nlohmann::json& script);

}  // namespace app
