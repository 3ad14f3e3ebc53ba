// The gunner executable: a window and sound where there is a display, headless otherwise.

#include "app/game_runner.h"

#ifdef __EMSCRIPTEN__
#include "app/browser_loop.h"
#endif

int main(int argc, char** argv) {
    app::ParsedOptions parsed = app::ParseRunOptions(argc, argv);
    if (parsed.exitCode) {
        return *parsed.exitCode;
    }
#ifdef __EMSCRIPTEN__
    const bool headless = parsed.options.headless;
    return app::RunInBrowser(std::make_unique<app::GameRunner>(std::move(parsed.options)),
                             headless);
#else
    app::GameRunner runner(std::move(parsed.options));
    return runner.Run();
#endif
}
