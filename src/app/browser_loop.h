#pragma once

// The game in a web page. A windowed run starts, then takes one step for each frame the browser
// paints and finishes when the run ends, exactly as the desktop loop does; it tells the page
// when its first frame is drawn. A headless run (the page's tests) steps in slices of a few
// milliseconds with the page's own work between them, so even a long run leaves the tab
// responsive.

#include "app/game_runner.h"

#include <memory>

namespace app {

// The process exit code of a failed start; 0 once the run is going.
int RunInBrowser(std::unique_ptr<GameRunner> runner, bool headless);

}  // namespace app
