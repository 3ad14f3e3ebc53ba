#pragma once

// Leak reports name the library a leak comes from only while it is loaded; window and sound
// back ends unload theirs (the GL driver, say) when they close, and a leak inside one then
// shows as an unknown module no suppression can match (tests/lsan.supp matches by library
// name).

namespace app {

// In a build with the address sanitizer, keeps every shared library loaded now loaded until the
// process ends; elsewhere it does nothing.
void KeepLoadedLibrariesForLeakReports();

}  // namespace app
