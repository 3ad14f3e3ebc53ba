#pragma once

// The game in a web page. A headless run (the page's tests) runs to its end at once; a windowed
// one starts, then takes one step for each frame the browser paints and finishes when the run
// ends, exactly as the desktop loop does.

#include "app/game_runner.h"

#include <memory>

namespace app {

// The process exit code of a headless run, or of a failed start; 0 once a windowed run is going.
int RunInBrowser(std::unique_ptr<GameRunner> runner, bool headless);

}  // namespace app
