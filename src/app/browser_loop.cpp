#include "app/browser_loop.h"

#include <emscripten/emscripten.h>

namespace app {

namespace {

// The browser calls back into the game with no stack of ours below; the runner lives here.
std::unique_ptr<GameRunner>& Running() {
    static std::unique_ptr<GameRunner> runner;
    return runner;
}

void Frame() {
    GameRunner& runner = *Running();
    if (!runner.Step()) {
        runner.Finish();
        emscripten_cancel_main_loop();
        Running().reset();
        // The page says so, rather than leaving the last frame standing.
        EM_ASM({
            if (Module.onGameEnded)
                Module.onGameEnded();
        });
    }
}

}  // namespace

int RunInBrowser(std::unique_ptr<GameRunner> runner, bool headless) {
    if (headless) {
        return runner->Run();
    }
    if (!runner->Start()) {
        return 1;
    }
    Running() = std::move(runner);
    // Steps at the pace the browser paints; main returns at once and the page keeps the game.
    emscripten_set_main_loop(Frame, 0, false);
    return 0;
}

}  // namespace app
