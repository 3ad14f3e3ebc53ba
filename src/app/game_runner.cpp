#include "app/game_runner.h"

#include "platform/core/input_script.h"
#include "platform/core/log.h"
#include "platform/core/prefs.h"
#include "platform/core/resources.h"
#include "platform/core/scene_loader.h"
#include "platform/core/state_dump.h"
#include "platform/core/url_opener.h"
#include "platform/core/world.h"
#include "platform/flight/flight_components.h"
#include "platform/fps/fps_components.h"
#include "platform/path/path_components.h"
#include "platform/physics/physics_components.h"
#include "platform/physics/physics_world.h"

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <iostream>

namespace app {

namespace {
constexpr double kDefaultHeadlessSeconds = 60.0;
}

void RegisterAllComponents() {
    engine::RegisterPhysicsComponents();
    engine::RegisterFpsComponents();
    engine::RegisterFlightComponents();
    engine::RegisterPathComponents();
}

void ApplyProjectSettings(engine::World& world) {
    // The player's rounds fly on their own layer and never touch each other.
    engine::PhysicsWorld::Of(world).SetLayersCollide(kPlayerRoundLayer, kPlayerRoundLayer, false);
}

GameRunner::GameRunner(RunOptions options) : options_(std::move(options)) {}

GameRunner::~GameRunner() = default;

bool GameRunner::SetUp() {
    if (options_.quiet) {
        engine::Log::SetLevel(engine::LogLevel::Error);
    }
    RegisterAllComponents();
    engine::Prefs::Instance().Open(engine::Prefs::DefaultDataDir(options_.dataDir));

    world_ = std::make_unique<engine::World>(options_.seed);
    engine::World& world = *world_;
    if (const char* assets = std::getenv("GUNNER_ASSETS"); assets && *assets) {
        world.resources().AddAssetDir(assets);
    }
    world.resources().AddAssetDir(GUNNER_SOURCE_ASSETS);
    world.resources().AddAssetDir(GUNNER_BUILD_ASSETS);
    world.screen() = {options_.windowWidth, options_.windowHeight};
    ApplyProjectSettings(world);

    if (options_.headless) {
        engine::UrlOpener::SetHandler(
            [](const std::string& url) { engine::Log::Info("Would open " + url); });
    }

    if (!options_.inputScript.empty()) {
        std::string error;
        auto script = engine::InputScript::Load(options_.inputScript, error);
        if (!script) {
            std::cerr << error << "\n";
            return false;
        }
        script_ = std::make_unique<engine::InputScript>(std::move(*script));
        world.SetInputFeeder([this](engine::World& w) { script_->Apply(w); });
    }

    engine::LoadResult loaded;
    if (!options_.sceneFile.empty()) {
        loaded = world.scenes().LoadFile(options_.sceneFile);
    } else {
        loaded = world.scenes().Load(options_.scene.value_or(0));
    }
    if (!loaded.ok) {
        std::cerr << "gunner: " << loaded.error << "\n";
        return false;
    }
    return true;
}

long long GameRunner::FrameLimit() const {
    if (options_.frames) {
        return *options_.frames;
    }
    if (options_.seconds) {
        return static_cast<long long>(std::ceil(*options_.seconds / FrameTime() - 1e-9));
    }
    if (options_.headless) {
        return static_cast<long long>(std::ceil(kDefaultHeadlessSeconds / FrameTime()));
    }
    return -1;  // a window runs until it is closed
}

double GameRunner::FrameTime() const {
    return options_.dt.value_or(1.0 / 60.0);
}

int GameRunner::Run() {
    if (!SetUp()) {
        return 1;
    }
    engine::World& world = *world_;
    const long long limit = FrameLimit();
    const bool fixedTime = options_.headless || options_.dt.has_value();
    auto last = std::chrono::steady_clock::now();
    for (long long frame = 0; limit < 0 || frame < limit; ++frame) {
        double dt = FrameTime();
        if (!fixedTime) {
            const auto now = std::chrono::steady_clock::now();
            dt = std::chrono::duration<double>(now - last).count();
            last = now;
        }
        world.StepFrame(static_cast<float>(dt));
        if (world.quitRequested()) {
            break;
        }
    }
    Finish();
    // A scene that failed to load during the run leaves the old one playing, but the run
    // reports it.
    return world.scenes().lastError().empty() ? 0 : 1;
}

void GameRunner::Finish() {
    engine::World& world = *world_;
    if (!options_.dumpState.empty()) {
        engine::WriteStateDump(world, options_.dumpState);
    }
}

}  // namespace app
