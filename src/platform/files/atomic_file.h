#pragma once

// Writing an output file (saved progress, a state dump, a screenshot, a recording) so that it is
// either wholly there or not changed at all: the bytes go to a temporary file beside it
// (<file>.tmp, made afresh and never through a link), are flushed and checked, put on the disk,
// and renamed over the file; the folder is synced after. A link at the file's place is replaced,
// never followed; a folder, device or FIFO there is refused.

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// True when `file` holds `bytes`; false with `why` set (the system's reason, or what is in the
// way) and the old file, if any, left as it was.
bool WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes,
                         std::string& why);

}  // namespace engine
