/*
 * Passes two signals to the hosting web page through Emscripten's EM_ASM, each skipped when the
 * page or browser lacks the function; other builds compile both to nothing.
 */
#include "platform/files/browser_page.h"

#ifdef __EMSCRIPTEN__
#include <emscripten/emscripten.h>
#endif

namespace engine {

void TellPageLevelRuns([[maybe_unused]] bool runs) {
#ifdef __EMSCRIPTEN__
    EM_ASM(
        {
            if (Module.onLevelRuns)
                Module.onLevelRuns(!!$0);
        },
        runs);
#endif
}

void Vibrate([[maybe_unused]] int milliseconds) {
#ifdef __EMSCRIPTEN__
    EM_ASM(
        {
            if (navigator.vibrate)
                navigator.vibrate($0);
        },
        milliseconds);
#endif
}

}  // namespace engine
