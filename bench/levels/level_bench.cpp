// Each level played on its own, headless, by the autoplay with a fixed seed until it is cleared
// or lost or two minutes of game time have passed, timed on the wall clock: how many times
// faster than real time the game runs.

#include "app/game_runner.h"
#include "platform/core/world.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

constexpr int kLevels = 5;
constexpr double kGameSeconds = 120;
constexpr double kFrameTime = 1 / 60.0;

// Game seconds each level ran before it ended or the cap stopped it.
std::map<int, double> gameSeconds;

// The process id gives two benchmarks running at once separate directories, while each call within
// one process yields the same path, so main removes what the runs used.
std::filesystem::path DataDir() {
    return std::filesystem::temp_directory_path() /
           ("gunner-level-bench-" + std::to_string(getpid()));
}

// Plays the level once per iteration with a new runner, and reports its own wall time because the
// benchmark is registered with manual timing.
void Level(benchmark::State& state, int level) {
    for (auto _ : state) {
        app::RunOptions options;
        options.headless = true;
        options.autoplay = true;
        options.oneLevel = true;
        options.scene = level;
        options.seconds = kGameSeconds;
        options.dt = kFrameTime;
        options.seed = 1;
        options.quiet = true;
        options.dataDir = DataDir().string();
        options.assetDirs = {GUNNER_SOURCE_ASSETS, GUNNER_BUILD_ASSETS};
        // Taken before the runner is built, so constructing it and starting the level count
        // towards the time as well as the frames.
        const auto start = std::chrono::steady_clock::now();
        app::GameRunner runner(options);
        if (!runner.Start()) {
            state.SkipWithError("the level did not load");
            return;
        }
        while (runner.Step()) {
        }
        runner.Finish();
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        // Ticks times the length of a tick gives game seconds. Each repetition overwrites the
        // entry, so main prints the last run's game time beside the fastest run's wall time.
        gameSeconds[level] =
            static_cast<double>(runner.world().clock().tickCount()) * engine::Clock::kTick;
        state.counters["game_s"] = gameSeconds[level];
    }
}

class NoteTaker : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "min") {
                // The function name leaves out the suffixes the library adds for iterations and
                // repetitions, so the key equals Name(level), which main looks up. The time comes
                // in the benchmark's unit, seconds here.
                fastest[run.run_name.function_name] = run.GetAdjustedRealTime();
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> fastest;  // seconds of wall time
};

// Needs at least one time, as it dereferences the smallest element; the library passes one per
// repetition.
double Fastest(const std::vector<double>& times) {
    return *std::min_element(times.begin(), times.end());
}

std::string Name(int level) {
    return "level " + std::to_string(level);
}

}  // namespace

int main(int argc, char** argv) {
    for (int level = 1; level <= kLevels; ++level) {
        benchmark::RegisterBenchmark(Name(level).c_str(), Level, level)
            ->Unit(benchmark::kSecond)
            ->UseManualTime()
            ->Iterations(1)
            ->Repetitions(3)
            ->ReportAggregatesOnly(true)
            ->ComputeStatistics("min", Fastest);
    }
    benchmark::Initialize(&argc, argv);
    NoteTaker notes;
    benchmark::RunSpecifiedBenchmarks(&notes);
    benchmark::Shutdown();
    std::filesystem::remove_all(DataDir());

    std::printf(
        "\nEach level alone, at most %g s of game time, autoplay, seed 1 (fastest of 3 runs, "
        "wall time):\n",
        kGameSeconds);
    for (int level = 1; level <= kLevels; ++level) {
        const auto at = notes.fastest.find(Name(level));
        // A level excluded by a command-line filter has no entry and gets no line. The check above
        // zero also guards the division: 120 s of game in 2 s prints 60.
        if (at != notes.fastest.end() && at->second > 0) {
            std::printf("level %d: %.0f s of game in %.2f s, %.0f\u00d7 real time\n", level,
                        gameSeconds[level], at->second, gameSeconds[level] / at->second);
        }
    }
    return 0;
}
