#include "platform/files/browser_storage.h"

#ifdef __EMSCRIPTEN__
#include <emscripten/emscripten.h>
#endif

namespace engine {

void KeepSavedFiles() {
#ifdef __EMSCRIPTEN__
    // The page mounts the store and defines how it is written back (web/pre.js).
    EM_ASM({ Module.keepSavedFiles(); });
#endif
}

}  // namespace engine
