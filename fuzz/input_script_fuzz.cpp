// Feeds arbitrary text to the input script reader.

#include "platform/core/input_script.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string error;
    engine::InputScript::Parse(text, "fuzzed.json", error);
    return 0;
}
