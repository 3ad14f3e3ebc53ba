#pragma once

// Runs the game: sets up a world with every subsystem, loads the first scene, steps frames
// until the run ends, then writes what was asked for (state dump, screenshot, summary).

#include "app/recorded_session.h"
#include "app/run_options.h"
#include "app/world_setup.h"
#include "game_flow/enemy_watch.h"

#include <chrono>
#include <memory>

namespace engine {
class World;
class InputScript;
class InputRecorder;
}  // namespace engine

namespace app {

class Autoplay;

class GameRunner {
public:
    explicit GameRunner(RunOptions options);
    ~GameRunner();

    // The whole run; returns the process exit code.
    int Run();

    // The run in steps, for tests: set up and load the first scene (false, with the error
    // printed, when that fails), one frame at a time (false once the run should end), and the
    // end (state dump, screenshot, summary; false, with the error logged, when an output asked
    // for could not be written).
    bool Start();
    bool Step();
    bool Finish();

    engine::World& world() { return *world_; }
    long long framesRun() const { return framesRun_; }

private:
    // Drawn frames (--frames) or ticks (--seconds, and a headless run's default) to run; -1
    // for no limit.
    long long FrameLimit() const;
    long long TickLimit() const;
    double FrameTime() const;

    RunOptions options_;
    std::unique_ptr<engine::World> world_;
    std::unique_ptr<engine::InputScript> script_;
    std::unique_ptr<Autoplay> autoplay_;
    game::EnemyWatch enemyWatch_;
    RecordedSession replay_;
    std::unique_ptr<engine::InputRecorder> recorder_;
    nlohmann::json recordingHeader_;
    long long framesRun_ = 0;
    int startFailure_ = 1;  // the exit code when Start fails (2: a bad option)
    std::chrono::steady_clock::time_point lastFrame_;
};

// Makes every component class of the game known to scene files (idempotent).
void RegisterAllComponents();

}  // namespace app
