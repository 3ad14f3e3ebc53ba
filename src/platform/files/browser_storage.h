#pragma once

// In the browser the data folder lives in memory and is mirrored to the page's lasting storage
// (IndexedDB); after a file there is complete, this hands the change over. Nothing on the desktop,
// where files are lasting already.

namespace engine {

void KeepSavedFiles();

}  // namespace engine
