/*
 * Drives the whole program through RunGunner and judges each run by its exit code and by pieces of
 * text looked for in its output. Runs that should work must exit with 0, refused arguments give 2
 * where the exact code is checked, and a file whose contents are wrong gives 1. The expected
 * messages are matched by wording, so rephrasing one in the program means changing it here too.
 * Tests that write files put them in a TempDir of their own and point --data-dir there, which
 * keeps the runs of different tests apart.
 */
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
    // One assertion serves the whole list, so the option is streamed after it to tell which one
    // the help text lacks. A new option is covered only once it is added here.
    for (const char* option : {"--headless", "--scene", "--scene-file", "--frames", "--seconds",
                               "--dt", "--seed", "--autoplay", "--input-script", "--dump-state",
                               "--screenshot", "--data-dir", "--window"}) {
        EXPECT_NE(help.output.find(option), std::string::npos) << option;
    }
    const auto bogus = RunGunner({"--headless", "--bogus"});
    EXPECT_NE(bogus.exitCode, 0);
    EXPECT_NE(bogus.output.find("--bogus"), std::string::npos);
    // Frames and seconds both set the length of the run, so giving the two together has to be
    // refused rather than letting one win.
    const auto both = RunGunner({"--headless", "--frames", "10", "--seconds", "1"});
    EXPECT_NE(both.exitCode, 0);
    const auto missing = RunGunner({"--headless", "--scene-file", "no/such/scene.json"});
    EXPECT_NE(missing.exitCode, 0);
    // The two-frame limit keeps the run short if the wrong skill name were ever accepted.
    const auto badSkill = RunGunner({"--headless", "--autoplay=master", "--frames", "2"});
    EXPECT_NE(badSkill.exitCode, 0);
    EXPECT_NE(badSkill.output.find("--autoplay"), std::string::npos) << badSkill.output;
    const auto noScene = RunGunner({"--headless", "--scene", "9", "--frames", "2"});
    EXPECT_NE(noScene.exitCode, 0);
    EXPECT_EQ(noScene.exitCode, 2);
    // The whole range is part of the expected text, so adding or renumbering scenes changes this
    // line as well.
    EXPECT_NE(
        noScene.output.find("--scene 9: expected a scene number (0 menu, 1-5 levels, 6 survival)"),
        std::string::npos)
        << noScene.output;
}

TEST(CommandLine, BadSceneFileNamesFilePathAndProblemAndExitsNonZero) {
    TempDir dir;
    // The wave is a string where a whole number belongs. The expected path counts from zero: first
    // object, first component, then the field itself.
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
        // Each run gets its own data directory, so nothing saved by the first can change the
        // second. Apart from the dump and data paths the two command lines are the same.
        const auto data = dir.path() / ("data" + std::to_string(run));
        const auto result =
            RunGunner({"--headless", "--scene", "5", "--seed", "7", "--seconds", "20", "--autoplay",
                       "--input-script", script.string(), "--dump-state", dump.string(),
                       "--data-dir", data.string(), "--quiet"});
        // Stops here on a failed run, since its dump may not exist and reading it would only hide
        // the real output.
        ASSERT_EQ(result.exitCode, 0) << result.output;
        dumps[run] = ReadFile(dump);
    }
    // Two empty dumps would also be equal, so a minimum size is asked for before they are
    // compared.
    EXPECT_GT(dumps[0].size(), 1000u);
    // Compared inside EXPECT_TRUE because EXPECT_EQ would print both dumps when they differ.
    EXPECT_TRUE(dumps[0] == dumps[1]);
    // Enemy aircraft were in the air, so the runs had something to repeat.
    EXPECT_NE(dumps[0].find("\"tag\": \"Enemy\""), std::string::npos);
}

TEST(CommandLine, HeadlessRunPrintsWhatHappened) {
    TempDir dir;
    // No input is given, so health still at 100 and one aircraft alive describe the first three
    // seconds of level 1. Changing how that level opens can break the checks below.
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
    // The number of hits in front of this text is left open, and only the count of downed aircraft
    // is fixed.
    EXPECT_NE(run.output.find(" hits on aircraft, 1 aircraft downed"), std::string::npos)
        << run.output;
}

TEST(CommandLine, NumbersThatAreNoNumbersOrDoNotFitAreRefusedClearly) {
    struct Case {
        std::vector<std::string> arguments;
        std::string message;
    };
    // Several rows sit at or beyond a limit. The seed's largest value is that of 32 unsigned bits,
    // so 4294967296 is the first that does not fit. The limit of 16666666 seconds agrees with the
    // limit of 1000000000 frames at 60 frames a second (1000000000 / 60 = 16666666.7, cut down).
    // With a frame time of 1e-4, 1e15 seconds would be 1e19 frames, more than a signed 64-bit
    // integer can hold.
    const Case cases[] = {
        {{"--frames", "-5"}, "--frames -5: expected a whole number from 1 to 1000000000"},
        {{"--frames", "99999999999999999999"}, "--frames 99999999999999999999: expected"},
        {{"--seconds", "-1"}, "--seconds -1: expected a number of seconds above 0"},
        {{"--seconds", "nan"}, "--seconds nan: expected"},
        {{"--seconds", "1e18"}, "--seconds 1e18: expected a time of at most 16666666 seconds"},
        {{"--seconds", "1e300"}, "--seconds 1e300: expected"},
        {{"--dt", "1e-4", "--seconds", "1e15"}, "--seconds 1e15: expected"},
        {{"--dt", "nan", "--frames", "30"}, "--dt nan: expected a frame time from 0.0001 to 1"},
        {{"--scene", "abc"}, "--scene abc: expected a scene number"},
        {{"--window", "800x480junk"}, "--window 800x480junk: expected a size like 1280x720"},
        {{"--window", "800"}, "--window 800: expected"},
        {{"--seconds", "0x10"}, "--seconds 0x10: expected a number of seconds above 0"},
        {{"--seed", "abc"}, "--seed abc: expected a whole number from 0 to 4294967295"},
        {{"--seed", "4294967296"}, "--seed 4294967296: expected"},
        {{"--seed", "-1"}, "--seed -1: expected"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> arguments = {"--headless"};
        arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
        const auto run = RunGunner(arguments);
        EXPECT_EQ(run.exitCode, 2) << c.message;
        EXPECT_NE(run.output.find("gunner: " + c.message), std::string::npos) << run.output;
        EXPECT_EQ(run.output.find("179769313486"), std::string::npos) << run.output;
    }
}

// Options the parser itself refuses are bad options too: exit code 2, naming the option. (A
// file that is missing is the reader's to report, with exit code 1: see run_faults_test.cpp.)
TEST(CommandLine, UnknownOptionsMissingValuesAndEmptyNamesExitWithTwo) {
    // Covers an unknown option, a value left out, a value that is not accepted, a value on a plain
    // switch, a scene one past the last (6), and empty file or directory names.
    const std::vector<std::string> cases[] = {
        {"--bogus"},          {"--frames"},         {"--autoplay=master"},  {"--headless=7"},
        {"--quiet=maybe"},    {"--scene", "7"},     {"--record", ""},       {"--dump-state", ""},
        {"--screenshot", ""}, {"--scene-file", ""}, {"--input-script", ""}, {"--data-dir", ""},
    };
    for (const auto& arguments : cases) {
        std::vector<std::string> line = {"--headless"};
        line.insert(line.end(), arguments.begin(), arguments.end());
        const auto run = RunGunner(line);
        EXPECT_EQ(run.exitCode, 2) << arguments[0] << ": " << run.output;
        // The option's name, without its dashes and any value.
        EXPECT_NE(run.output.find(arguments[0].substr(2, arguments[0].find('=') - 2)),
                  std::string::npos)
            << run.output;
    }
}

TEST(CommandLine, BadFilesNameTheFileAndThePlace) {
    TempDir dir;
    struct Case {
        const char* option;
        const char* file;
        const char* text;
        const char* message;
    };
    // 1e999 is written like a number but is too large for a double, so it is reported as bad JSON.
    // The last row places it after a line break to prove that lines are counted. A null text
    // stands for the nested document built below.
    const Case cases[] = {
        {"--scene-file", "huge.json", R"({"objects":[{"name":"a","position":[1e999,0,0]}]})",
         "huge.json: not valid JSON at line 1, column "},
        {"--scene-file", "deep.json", nullptr, "deep.json: /objects/0"},
        {"--input-script", "touch.json", R"({"events":[{"at":0,"touch":[1,2],"id":"x"}]})",
         "touch.json: /events/0/id: expected"},
        {"--input-script", "number.json", "{\"events\":[\n{\"at\":1e999,\"quit\":true}]}",
         "number.json: not valid JSON at line 2, column "},
    };
    // One root object with 60 levels of children inside it. Each "}]" closes one child and its
    // array, and the final "}]}" closes the root, the object list and the document. Both loops
    // must run equally often, or the text would fail as malformed JSON instead of for its depth.
    std::string deep = R"({"objects":[{"name":"a")";
    for (int i = 0; i < 60; ++i) {
        deep += R"(,"children":[{"name":"a")";
    }
    for (int i = 0; i < 60; ++i) {
        deep += "}]";
    }
    deep += "}]}";
    for (const Case& c : cases) {
        const auto file = dir.Write(c.file, c.text ? c.text : deep);
        const auto run = RunGunner({"--headless", "--frames", "2", c.option, file.string(),
                                    "--data-dir", dir.path().string()});
        EXPECT_EQ(run.exitCode, 1) << c.file << ": " << run.output;
        EXPECT_NE(run.output.find(c.message), std::string::npos) << run.output;
    }
}

TEST(CommandLine, AnEmptySceneListNamesTheListFile) {
    TempDir dir;
    dir.Write("assets/scenes/build.json", R"({ "scenes": [] })");
    // No --scene is given, so the run looks for scene 0, which an empty list cannot supply.
    const auto run =
        RunGunner({"--headless", "--frames", "2", "--assets", (dir.path() / "assets").string(),
                   "--data-dir", dir.path().string()});
    EXPECT_NE(run.exitCode, 0);
    EXPECT_NE(run.output.find("there is no scene 0 in "), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("build.json (it lists 0)"), std::string::npos) << run.output;
}

}  // namespace
