/*
 * Keeps one process-wide count that goes up with every noted change.
 */
#include "platform/base/watched.h"

namespace engine {

namespace {
std::uint64_t changes = 0;
}  // namespace

std::uint64_t WatchedChanges() {
    return changes;
}

void NoteWatchedChange() {
    ++changes;
}

}  // namespace engine
