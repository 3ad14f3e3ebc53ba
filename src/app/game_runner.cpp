/*
 * Carries one run from its options to an exit code. Start folds a recording's set-up into the
 * options, builds the world, attaches the input feeders and the tick watcher, and loads the first
 * scene; Step advances one drawn frame and tells whether another should follow; Finish writes the
 * outputs asked for. Run chains the three, and the browser loop calls them singly, in the same
 * order and only once Start has returned true, since the other two use the world it makes.
 */
#include "app/game_runner.h"

#include "app/autoplay.h"
#include "app/data_dirs.h"
#include "app/game_components.h"
#include "app/loaded_libraries.h"
#include "game_flow/run_summary.h"
#include "mission/difficulty.h"

#include "platform/audio/audio_components.h"
#include "platform/audio/audio_system.h"
#include "platform/base/log.h"
#include "platform/core/input_recorder.h"
#include "platform/core/input_script.h"
#include "platform/core/resources.h"
#include "platform/core/scene_loader.h"
#include "platform/core/state_dump.h"
#include "platform/core/world.h"
#include "platform/files/prefs.h"
#include "platform/files/url_opener.h"
#include "platform/flight/flight_components.h"
#include "platform/fps/fps_components.h"
#include "platform/gui/gui_components.h"
#include "platform/path/path_components.h"
#include "platform/physics/physics_components.h"
#include "platform/render/presentation.h"
#include "platform/render/render_components.h"
#include "platform/ui/ui_components.h"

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
    engine::RegisterRenderComponents();
    engine::RegisterGuiComponents();
    engine::RegisterUiComponents();
    engine::RegisterAudioComponents();
    engine::RegisterFpsComponents();
    engine::RegisterFlightComponents();
    engine::RegisterPathComponents();
    game::RegisterGameComponents();
}

GameRunner::GameRunner(RunOptions options) : options_(std::move(options)) {}

// Defined here, where the types the header only declares ahead are complete, because the
// unique_ptr members need that to delete them.
GameRunner::~GameRunner() = default;

bool GameRunner::Start() {
    if (options_.quiet) {
        engine::Log::SetLevel(engine::LogLevel::Error);
    }
    RegisterAllComponents();
    if (!options_.inputScript.empty()) {
        std::string error;
        auto recording = RecordedSession::Load(options_.inputScript, error);
        if (!recording) {
            std::cerr << error << "\n";
            return false;
        }
        replay_ = std::move(*recording);
        // The recording changes options_ before the world is built, so the seed, window size and
        // scene used below are already the recorded ones.
        replay_.ApplyTo(options_);
    }
    engine::Prefs::Instance().Open(engine::Prefs::DefaultDataDir(options_.dataDir));
    // Comes after Open, since it switches the store to memory and fills it with the recorded
    // settings; a recording without settings leaves the player's own store open.
    replay_.SeedPrefs();
    game::DifficultyInPlay::Pin(options_.difficulty.empty()
                                    ? std::nullopt
                                    : game::DifficultyFromKey(options_.difficulty.c_str()));

    world_ = std::make_unique<engine::World>(options_.seed);
    engine::World& world = *world_;
    const auto dataDirs =
        DataDirs(options_.assetDirs, std::getenv("GUNNER_ASSETS"), ExecutableDir());
    if (!HoldsGameData(dataDirs)) {
        std::cerr << "gunner: no game data (scenes/build.json) in any asset folder:";
        for (const auto& dir : dataDirs) {
            std::cerr << " " << dir.string();
        }
        std::cerr << "\n";
        return false;
    }
    for (const auto& dir : dataDirs) {
        world.resources().AddAssetDir(dir);
    }
    world.screen() = {options_.windowWidth, options_.windowHeight};
    if (!SetUpWorld(world, {options_.headless, options_.windowWidth, options_.windowHeight})) {
        std::cerr << "gunner: no window could be opened; running headless\n";
        // From here on the run counts as headless, so without --frames or --seconds it gets the
        // default tick limit, and its frame time no longer follows the wall clock.
        options_.headless = true;
    }
    engine::AudioSystem::Of(world).SetSolo(options_.soloSounds);

    if (options_.headless) {
        engine::UrlOpener::SetHandler(
            [](const std::string& url) { engine::Log::Info("Would open " + url); });
    }

    if (!options_.inputScript.empty()) {
        // Only the events move out; replay_ keeps its header, which the scene check below and
        // FrameTime in Step still read.
        script_ = std::make_unique<engine::InputScript>(std::move(replay_.script));
    }
    if (options_.autoplay) {
        autoplay_ = std::make_unique<Autoplay>(
            AutoplaySkillFromName(options_.autoplaySkill).value_or(AutoplaySkill::Expert),
            options_.seed);
    }
    if (!options_.record.empty()) {
        // Taken once the screen size is settled and before any scene loads, so the header holds
        // the settings the run began with, not those that play may change.
        recordingHeader_ = SessionHeader(options_, world.screen().width, world.screen().height);
        // Found out before the run, so a recording that could not be written costs no play.
        std::string why;
        if (!RecordingText(recordingHeader_, {}, why)) {
            std::cerr << "gunner: --record " << options_.record << ": " << why << "\n";
            return false;
        }
        recorder_ = std::make_unique<engine::InputRecorder>(world);
    }
    if (script_ || autoplay_) {
        // The feeders and the watcher hold `this`, so the runner must stay at one address for as
        // long as the world steps. With both in use, the script applies after autoplay within the
        // same call.
        world.SetInputFeeder([this](engine::World& w) {
            if (autoplay_) {
                autoplay_->Feed(w);
            }
            if (script_) {
                script_->Apply(w);
            }
        });
    }
    if (script_ || recorder_) {
        // A recorded session's events are due by drawn frame, where the window gave them.
        world.SetFrameInputFeeder([this](engine::World& w) {
            if (script_) {
                script_->Apply(w);
            }
            if (recorder_) {
                recorder_->NoteScreen();
            }
        });
    }

    // Exit code 2 is for a scene number given as an option. A number that came from a recording
    // skips this check, and if Load below refuses it the run exits with 1.
    if (options_.scene && !replay_.scene && *options_.scene >= world.scenes().sceneCount()) {
        std::cerr << "gunner: --scene " << *options_.scene
                  << ": expected a scene number (0 menu, 1-5 levels, 6 survival)\n";
        startFailure_ = 2;
        return false;
    }
    // Watched tick by tick, so the summary and a one-level run's end fall on the same tick at
    // every frame length.
    world.SetTickWatcher([this](engine::World& w) {
        enemyWatch_.Sample(w);
        if (options_.oneLevel && game::CurrentOutcome() != game::LevelOutcome::Playing) {
            w.RequestQuit();
        }
    });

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
    return options_.frames ? *options_.frames : -1;
}

// A frame limit switches the tick limit off, so --frames wins over --seconds when both are set.
// Otherwise --seconds 2 gives 2 / (1/60) = 120 ticks, and a headless run with neither gives 3600.
long long GameRunner::TickLimit() const {
    if (options_.frames) {
        return -1;
    }
    if (options_.seconds) {
        return std::llround(*options_.seconds / engine::Clock::kTick);
    }
    if (options_.headless) {
        return std::llround(kDefaultHeadlessSeconds / engine::Clock::kTick);
    }
    return -1;  // a window runs until it is closed
}

double GameRunner::FrameTime() const {
    return options_.dt.value_or(1.0 / 60.0);
}

int GameRunner::Run() {
    if (!Start()) {
        return startFailure_;
    }
    while (Step()) {
    }
    // Finish runs before the other checks, so a run that ends with a save or script failure still
    // writes its outputs; any one failure makes the exit code 1.
    const bool written = Finish();
    // A scene that failed to load during the run leaves the old one playing, and progress that
    // could not be saved is still shown; the run reports both.
    const bool saved = engine::Prefs::Instance().saveError().empty();
    const bool scripted = !script_ || script_->failure().empty();
    return written && saved && scripted && world_->scenes().lastError().empty() ? 0 : 1;
}

// The limits are tested before the frame, so a run already at its limit steps no further and its
// last state is what Finish writes.
bool GameRunner::Step() {
    const long long frameLimit = FrameLimit();
    const long long tickLimit = TickLimit();
    const auto ticksRun = static_cast<long long>(world_->clock().tickCount());
    if ((frameLimit >= 0 && framesRun_ >= frameLimit) ||
        (tickLimit >= 0 && ticksRun >= tickLimit)) {
        return false;
    }
    double dt = FrameTime();
    // Only a window without --dt follows the wall clock. Its first frame has no earlier one to
    // measure from, so it takes 1/60 s.
    if (!options_.headless && !options_.dt) {
        const auto now = std::chrono::steady_clock::now();
        dt =
            framesRun_ == 0 ? FrameTime() : std::chrono::duration<double>(now - lastFrame_).count();
        lastFrame_ = now;
    }
    // A recorded time replaces the one chosen above until the list runs out. lastFrame_ has been
    // kept up to date meanwhile, so the first measured frame after that covers one frame, not the
    // whole replay.
    if (auto recorded = replay_.FrameTime(framesRun_)) {
        dt = *recorded;
    }
    if (recorder_) {
        recorder_->NoteFrameTime(static_cast<float>(dt));
    }
    // Recorded frame times are floats: a live run steps with the same, so a replay is exact.
    const double frame = recorder_ ? static_cast<double>(static_cast<float>(dt)) : dt;
    // Keeps a long frame from running past the tick limit: with a limit of 120 and 118 ticks run,
    // this frame may run at most 2.
    const long long ticksLeft =
        tickLimit >= 0 ? tickLimit - ticksRun : engine::Clock::kMaxTicksPerFrame;
    world_->StepFrame(
        frame, static_cast<int>(std::min<long long>(ticksLeft, engine::Clock::kMaxTicksPerFrame)));
    ++framesRun_;
    if (options_.oneLevel && game::CurrentOutcome() != game::LevelOutcome::Playing) {
        return false;
    }
    return !world_->quitRequested();
}

bool GameRunner::Finish() {
    // Called while the world still exists, and with it any library its window or sound opened.
    KeepLoadedLibrariesForLeakReports();
    engine::World& world = *world_;
    bool written = true;
    // Each output is tried even when an earlier one failed; the result only remembers that
    // something went wrong.
    if (!options_.dumpState.empty() && !engine::WriteStateDump(world, options_.dumpState)) {
        written = false;
    }
    if (!options_.screenshot.empty() && !engine::SaveScreenshot(world, options_.screenshot)) {
        written = false;
    }
    if (recorder_ && !WriteRecording(options_.record, recordingHeader_, recorder_->Script())) {
        written = false;
    }
    if (options_.headless && !options_.quiet) {
        std::cout << game::RunSummary(world) << enemyWatch_.Summary();
    }
    return written;
}

}  // namespace app
