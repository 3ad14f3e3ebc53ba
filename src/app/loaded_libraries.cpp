#include "app/loaded_libraries.h"

#include <cstddef>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define GUNNER_LEAK_REPORTS 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define GUNNER_LEAK_REPORTS 1
#endif

#if defined(GUNNER_LEAK_REPORTS) && !defined(__EMSCRIPTEN__)
#include <dlfcn.h>
#include <link.h>
#endif

namespace app {

void KeepLoadedLibrariesForLeakReports() {
#if defined(GUNNER_LEAK_REPORTS) && !defined(__EMSCRIPTEN__)
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void*) {
            if (info->dlpi_name && info->dlpi_name[0] != '\0') {
                // Opening again without loading, marked never to be unloaded; the handle is kept
                // on purpose.
                dlopen(info->dlpi_name, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
            }
            return 0;
        },
        nullptr);
#endif
}

}  // namespace app
