// Feeds arbitrary text to the reader of saved progress.

#include "platform/files/prefs.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    engine::Prefs::Values values;
    std::string problem;
    engine::Prefs::ParseValues(text, values, problem);
    return 0;
}
