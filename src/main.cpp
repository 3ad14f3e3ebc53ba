// The gunner executable: a window and sound where there is a display, headless otherwise.

#include "app/game_runner.h"

int main(int argc, char** argv) {
    app::ParsedOptions parsed = app::ParseRunOptions(argc, argv);
    if (parsed.exitCode) {
        return *parsed.exitCode;
    }
    app::GameRunner runner(std::move(parsed.options));
    return runner.Run();
}
