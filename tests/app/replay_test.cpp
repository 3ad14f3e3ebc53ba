// A session recorded with --record and played back with --input-script is the same run: the
// same state dump at the end, from the recorded seed, first scene, window and settings, while
// the replay leaves the player's saved progress alone.

#include "run_process.h"

#include "../platform/core/temp_dir.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

using nlohmann::json;
using testing_app::ReadFile;
using testing_app::RunGunner;
using testing_core::TempDir;

namespace {

TEST(Replay, ARecordedSessionPlaysBackToTheSameStateDump) {
    TempDir player;
    TempDir watcher;
    // The player has level 3 unlocked; the menu's level lock depends on it.
    player.Write("prefs.json", R"({ "Keldrane": { "type": "int", "value": 3 } })");
    const auto recording = player.path() / "session.json";
    const auto recordedDump = player.path() / "played.json";
    const auto played =
        RunGunner({"--headless", "--quiet", "--scene", "0", "--seconds", "23", "--seed", "5",
                   "--window", "1024x600", "--data-dir", player.path().string(), "--input-script",
                   std::string(GUNNER_TEST_DATA) + "/replay_session.json", "--record",
                   recording.string(), "--dump-state", recordedDump.string()});
    ASSERT_EQ(played.exitCode, 0) << played.output;

    const json script = json::parse(ReadFile(recording));
    EXPECT_EQ(script["seed"], 5);
    EXPECT_EQ(script["scene"], 0);
    EXPECT_EQ(script["window"], json::array({1024, 600}));
    EXPECT_EQ(script["prefs"]["Keldrane"], 3);
    const json first = json::parse(ReadFile(recordedDump));
    ASSERT_EQ(first["scene"], 1) << "the session reaches level 1";

    // Nothing but the recording and another, empty, data folder.
    const auto replayDump = watcher.path() / "replayed.json";
    const auto replayed =
        RunGunner({"--headless", "--quiet", "--data-dir", watcher.path().string(), "--input-script",
                   recording.string(), "--dump-state", replayDump.string()});
    ASSERT_EQ(replayed.exitCode, 0) << replayed.output;
    EXPECT_EQ(ReadFile(replayDump), ReadFile(recordedDump));
    EXPECT_FALSE(std::filesystem::exists(watcher.path() / "prefs.json"));
}

}  // namespace
