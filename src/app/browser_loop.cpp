#include "app/browser_loop.h"

#include <emscripten/emscripten.h>

#include <chrono>

namespace app {

namespace {

// A headless run takes this much of the page's time at once, then lets the page answer.
constexpr std::chrono::milliseconds kHeadlessSlice{25};

struct Running {
    std::unique_ptr<GameRunner> runner;
    bool headless = false;
    bool drawnOnce = false;
};

// The browser calls back into the game with no stack of ours below; the run lives here.
Running& Current() {
    static Running running;
    return running;
}

void End() {
    Running& running = Current();
    running.runner->Finish();
    emscripten_cancel_main_loop();
    const bool headless = running.headless;
    running.runner.reset();
    if (!headless) {
        // The page says so, rather than leaving the last frame standing.
        EM_ASM({
            if (Module.onGameEnded)
                Module.onGameEnded();
        });
    }
}

void Frame() {
    Running& running = Current();
    if (running.headless) {
        const auto until = std::chrono::steady_clock::now() + kHeadlessSlice;
        while (std::chrono::steady_clock::now() < until) {
            if (!running.runner->Step()) {
                End();
                return;
            }
        }
        return;
    }
    if (!running.runner->Step()) {
        End();
        return;
    }
    if (!running.drawnOnce) {
        running.drawnOnce = true;
        EM_ASM({
            if (Module.onFirstFrame)
                Module.onFirstFrame();
        });
    }
}

}  // namespace

int RunInBrowser(std::unique_ptr<GameRunner> runner, bool headless) {
    if (!runner->Start()) {
        return 1;
    }
    Current() = {std::move(runner), headless, false};
    // Steps at the pace the browser paints; main returns at once and the page keeps the game.
    emscripten_set_main_loop(Frame, 0, false);
    if (headless) {
        // Nothing is painted: slices follow each other as fast as the page lets them.
        emscripten_set_main_loop_timing(EM_TIMING_SETIMMEDIATE, 0);
    }
    return 0;
}

}  // namespace app
