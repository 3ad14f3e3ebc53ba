// An output the run was asked for that cannot be written fails the run, saying why, after the
// run itself has played.

#include "run_process.h"

#include "../platform/core/temp_dir.h"

#include <gtest/gtest.h>

using testing_app::RunGunner;
using testing_core::TempDir;

namespace {

struct UnwritableOutput {
    const char* option;
    const char* file;  // under the test's folder
    const char* message;
};

TEST(RunOutputs, AnOutputThatCannotBeWrittenFailsTheRun) {
    const UnwritableOutput cases[] = {
        {"--dump-state", "no/such/folder/dump.json", "Cannot write the state dump"},
        {"--dump-state", ".", "Cannot write the state dump"},  // a folder
        {"--screenshot", "shot.png", "the game runs without a window"},
    };
    for (const auto& c : cases) {
        TempDir dir;
        const auto run = RunGunner({"--headless", "--frames", "3", "--data-dir",
                                    dir.path().string(), c.option, (dir.path() / c.file).string()});
        EXPECT_NE(run.exitCode, 0) << c.option;
        EXPECT_NE(run.output.find(c.message), std::string::npos) << c.option << ": " << run.output;
        EXPECT_NE(run.output.find("Scene 0"), std::string::npos) << "the run did not play";
    }
}

// The level a cleared level opens is not claimed as saved when saving it failed.
TEST(RunOutputs, AProgressSaveThatFailsIsReportedInsteadOfTheSavedLevel) {
    TempDir dir;
    const auto notAFolder = dir.Write("data", "a file where the data folder should be");
    const auto run =
        RunGunner({"--headless", "--scene", "1", "--autoplay", "--one-level", "--seconds", "300",
                   "--seed", "1", "--data-dir", notAFolder.string()});
    EXPECT_NE(run.exitCode, 0);
    EXPECT_NE(run.output.find("Level cleared"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("Saving failed: "), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("level 2 is open only until the game ends"), std::string::npos)
        << run.output;
    EXPECT_EQ(run.output.find("Saved level:"), std::string::npos) << run.output;
}

}  // namespace
