// The cost of a frame as a spawner's crowd grows: level 1 with its spawner set to fill the sky
// with N fighters and helicopters as fast as it may (one a frame), either piled within 10 units
// of the spawner or scattered 3000 units around it. Once the crowd is up, a stretch of frames is
// timed on the wall clock. Printed: milliseconds a frame, and how much dearer a frame gets when
// the crowd doubles (2 for a cost that grows with the aircraft, 4 for one that grows with
// their pairs), side by side for both layouts.

#include "app/game_runner.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

constexpr int kCrowds[] = {125, 250, 500};
constexpr int kTimedFrames = 120;
constexpr int kRepeats = 3;

fs::path WorkDir() {
    return fs::temp_directory_path() / ("gunner-crowd-bench-" + std::to_string(getpid()));
}

// Sets every enemy spawner of the scene to raise `crowd` aircraft spread `radius` around it.
void SetSpawners(nlohmann::json& node, int crowd, int radius) {
    if (node.is_object()) {
        if (node.value("type", "") == "EnemySpawner") {
            node["enemyCount"] = crowd;
            node["timeSpawn"] = 0;
            node["radius"] = radius;
            node["Objectman"] = {"fighter", "helicopter"};
        }
        for (auto& [key, child] : node.items()) {
            SetSpawners(child, crowd, radius);
        }
    } else if (node.is_array()) {
        for (auto& child : node) {
            SetSpawners(child, crowd, radius);
        }
    }
}

// Milliseconds a frame once `crowd` aircraft are up, the fastest of a few runs; negative when
// the scene did not load.
double FrameCost(int crowd, int radius) {
    nlohmann::json scene;
    std::ifstream(fs::path(GUNNER_SOURCE_ASSETS) / "scenes" / "level1.json") >> scene;
    SetSpawners(scene, crowd, radius);
    const fs::path file =
        WorkDir() / ("crowd_" + std::to_string(crowd) + "_" + std::to_string(radius) + ".json");
    std::ofstream(file) << scene.dump();

    double fastest = -1;
    for (int repeat = 0; repeat < kRepeats; ++repeat) {
        app::RunOptions options;
        options.headless = true;
        options.quiet = true;
        options.seed = 1;
        options.sceneFile = file.string();
        options.frames = crowd + 30 + kTimedFrames;
        options.dataDir = (WorkDir() / "data").string();
        options.assetDirs = {GUNNER_SOURCE_ASSETS, GUNNER_BUILD_ASSETS};
        app::GameRunner runner(options);
        if (!runner.Start()) {
            return -1;
        }
        for (int frame = 0; frame < crowd + 30; ++frame) {
            runner.Step();
        }
        const auto start = std::chrono::steady_clock::now();
        for (int frame = 0; frame < kTimedFrames; ++frame) {
            runner.Step();
        }
        const double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count() /
            kTimedFrames;
        fastest = fastest < 0 ? ms : std::min(fastest, ms);
    }
    return fastest;
}

}  // namespace

int main() {
    fs::create_directories(WorkDir());
    std::printf("%8s %14s %14s %10s %12s %12s\n", "aircraft", "piled ms", "scattered ms",
                "piled/sc.", "piled x2", "scattered x2");
    double piledBefore = 0;
    double scatteredBefore = 0;
    int status = 0;
    for (const int crowd : kCrowds) {
        const double piled = FrameCost(crowd, 10);
        const double scattered = FrameCost(crowd, 3000);
        if (piled < 0 || scattered < 0) {
            std::fprintf(stderr, "bench_crowd: level 1 did not load\n");
            status = 1;
            break;
        }
        std::printf("%8d %14.2f %14.2f %10.1f", crowd, piled, scattered, piled / scattered);
        if (piledBefore > 0) {
            std::printf(" %12.2f %12.2f", piled / piledBefore, scattered / scatteredBefore);
        }
        std::printf("\n");
        piledBefore = piled;
        scatteredBefore = scattered;
    }
    std::error_code ignored;
    fs::remove_all(WorkDir(), ignored);
    return status;
}
