#pragma once

// Runs the game: sets up a world with every subsystem, loads the first scene, steps frames
// until the run ends, then writes what was asked for (state dump, screenshot, summary).

#include "app/run_options.h"

#include <memory>

namespace engine {
class World;
class InputScript;
}  // namespace engine

namespace app {

class GameRunner {
public:
    explicit GameRunner(RunOptions options);
    ~GameRunner();

    // The whole run; returns the process exit code.
    int Run();

    engine::World& world() { return *world_; }

private:
    bool SetUp();
    long long FrameLimit() const;
    double FrameTime() const;
    void Finish();

    RunOptions options_;
    std::unique_ptr<engine::World> world_;
    std::unique_ptr<engine::InputScript> script_;
};

// Makes every component class of the game known to scene files (idempotent).
void RegisterAllComponents();

// The layer of the player's rounds.
inline constexpr int kPlayerRoundLayer = 8;
// Project-wide settings of a new world (the physics layer matrix).
void ApplyProjectSettings(engine::World& world);

}  // namespace app
