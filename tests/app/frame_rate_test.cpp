// The simulation runs on its own tick: the same seed and input give byte-identical state dumps
// whatever the drawn frame's length. The full check (two minutes a level) is
// scripts/frame_rates.sh; this one plays each level briefly.

#include "run_process.h"

#include "../platform/core/temp_dir.h"

#include <gtest/gtest.h>

#include <string>

using testing_app::ReadFile;
using testing_app::RunGunner;
using testing_core::TempDir;

namespace {

TEST(FrameRates, EveryLevelAndSurvivalPlayTheSameAtEveryFrameLength) {
    // 1/30, 1/60, 1/90, 1/144 and 1/24 s; the 1/144 s frames run no tick on most frames and
    // the 1/24 s ones two or three.
    const char* const frames[] = {"0.033333333333333333", "0.016666666666666667",
                                  "0.011111111111111111", "0.0069444444444444444",
                                  "0.041666666666666667"};
    TempDir dir;
    for (const std::string level : {"1", "2", "3", "4", "5", "6"}) {  // 6: survival
        for (const std::string skill : {"expert", "novice"}) {
            std::string reference;
            for (const char* frame : frames) {
                SCOPED_TRACE("level " + level + " " + skill + " --dt " + frame);
                const std::string name = level + skill + frame;
                const auto dump = dir.path() / (name + ".json");
                const auto result = RunGunner({"--headless", "--quiet", "--scene", level, "--seed",
                                               "3", "--seconds", "20", "--autoplay=" + skill,
                                               "--dt", frame, "--dump-state", dump.string(),
                                               "--data-dir", (dir.path() / name).string()});
                ASSERT_EQ(result.exitCode, 0) << result.output;
                const std::string state = ReadFile(dump);
                if (reference.empty()) {
                    reference = state;
                    ASSERT_NE(state.find("\"tag\": \"Enemy\""), std::string::npos);
                    ASSERT_NE(state.find("\"tick\": 1200"), std::string::npos);
                }
                EXPECT_TRUE(state == reference);
            }
        }
    }
}

TEST(FrameRates, AOneLevelRunEndsOnTheSameTickAtEveryFrameLength) {
    TempDir dir;
    std::string dumps[2];
    std::string summaries[2];
    const char* const frames[] = {"0.016666666666666667", "0.041666666666666667"};
    for (int i = 0; i < 2; ++i) {
        const auto dump = dir.path() / ("dump" + std::to_string(i) + ".json");
        const auto result =
            RunGunner({"--headless", "--one-level", "--autoplay", "--scene", "1", "--seed", "2",
                       "--seconds", "120", "--dt", frames[i], "--dump-state", dump.string(),
                       "--data-dir", (dir.path() / std::to_string(i)).string()});
        ASSERT_EQ(result.exitCode, 0) << result.output;
        ASSERT_NE(result.output.find("Level cleared"), std::string::npos) << result.output;
        dumps[i] = ReadFile(dump);
        // What went before it (the graphics adapting to slow frames, say) may differ.
        summaries[i] = result.output.substr(result.output.find("Scene 1"));
    }
    EXPECT_TRUE(dumps[0] == dumps[1]);
    EXPECT_EQ(summaries[0], summaries[1]);
}

}  // namespace
