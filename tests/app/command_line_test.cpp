#include "run_process.h"

#include "../platform/core/temp_dir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

using testing_app::ReadFile;
using testing_app::RunGunner;
using testing_core::TempDir;

namespace {

TEST(CommandLine, HelpListsTheOptionsAndBadOptionsFailClearly) {
    const auto help = RunGunner({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    for (const char* option : {"--headless", "--scene", "--scene-file", "--frames", "--seconds",
                               "--dt", "--seed", "--autoplay", "--input-script", "--dump-state",
                               "--screenshot", "--data-dir", "--window"}) {
        EXPECT_NE(help.output.find(option), std::string::npos) << option;
    }
    const auto bogus = RunGunner({"--headless", "--bogus"});
    EXPECT_NE(bogus.exitCode, 0);
    EXPECT_NE(bogus.output.find("--bogus"), std::string::npos);
    const auto both = RunGunner({"--headless", "--frames", "10", "--seconds", "1"});
    EXPECT_NE(both.exitCode, 0);
    const auto missing = RunGunner({"--headless", "--scene-file", "no/such/scene.json"});
    EXPECT_NE(missing.exitCode, 0);
    const auto badSkill = RunGunner({"--headless", "--autoplay=master", "--frames", "2"});
    EXPECT_NE(badSkill.exitCode, 0);
    EXPECT_NE(badSkill.output.find("--autoplay"), std::string::npos) << badSkill.output;
    const auto noScene = RunGunner({"--headless", "--scene", "9", "--frames", "2"});
    EXPECT_NE(noScene.exitCode, 0);
    EXPECT_NE(noScene.output.find("there is no scene 9"), std::string::npos);
}

TEST(CommandLine, BadSceneFileNamesFilePathAndProblemAndExitsNonZero) {
    TempDir dir;
    const auto scene = dir.Write("broken.json", R"({ "objects": [ { "name": "A",
        "components": [ { "type": "OnGameManager", "currentWave": "two" } ] } ] })");
    const auto run = RunGunner({"--headless", "--frames", "5", "--scene-file", scene.string(),
                                "--data-dir", dir.path().string()});
    EXPECT_NE(run.exitCode, 0);
    EXPECT_NE(run.output.find(
                  "broken.json: /objects/0/components/0/currentWave: expected a whole number"),
              std::string::npos)
        << run.output;
}

TEST(CommandLine, SameSeedAndInputGiveByteIdenticalStateDumps) {
    TempDir dir;
    const auto script = dir.Write("script.json", R"({ "events": [
        { "at": 1.0, "key": "Escape" }, { "at": 2.0, "key": "Escape" },
        { "at": 2.5, "ui": "ResumeButton" }, { "at": 3.0, "hold": "Fire1" } ] })");
    std::string dumps[2];
    for (int run = 0; run < 2; ++run) {
        const auto dump = dir.path() / ("dump" + std::to_string(run) + ".json");
        const auto data = dir.path() / ("data" + std::to_string(run));
        const auto result =
            RunGunner({"--headless", "--scene", "5", "--seed", "7", "--seconds", "20", "--autoplay",
                       "--input-script", script.string(), "--dump-state", dump.string(),
                       "--data-dir", data.string(), "--quiet"});
        ASSERT_EQ(result.exitCode, 0) << result.output;
        dumps[run] = ReadFile(dump);
    }
    EXPECT_GT(dumps[0].size(), 1000u);
    EXPECT_TRUE(dumps[0] == dumps[1]);
    // Enemy aircraft were in the air, so the runs had something to repeat.
    EXPECT_NE(dumps[0].find("\"tag\": \"Enemy\""), std::string::npos);
}

TEST(CommandLine, HeadlessRunPrintsWhatHappened) {
    TempDir dir;
    const auto run = RunGunner(
        {"--headless", "--scene", "1", "--seconds", "3", "--data-dir", dir.path().string()});
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("Scene 1 (level1)"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("Health: 100"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("Aircraft alive: 1"), std::string::npos) << run.output;
}

TEST(CommandLine, OneLevelRunEndsAtTheResultAndReportsTheGunnery) {
    TempDir dir;
    const auto run = RunGunner({"--headless", "--one-level", "--autoplay=novice", "--scene", "1",
                                "--seconds", "600", "--data-dir", dir.path().string()});
    EXPECT_EQ(run.exitCode, 0) << run.output;
    // Ended at the result, long before the cap, and never went on to level 2.
    EXPECT_NE(run.output.find("Scene 1 (level1)"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("Level cleared: "), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("after 600 s"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("Gunnery: "), std::string::npos) << run.output;
    EXPECT_NE(run.output.find(" hits on aircraft, 1 aircraft downed"), std::string::npos)
        << run.output;
}

}  // namespace
