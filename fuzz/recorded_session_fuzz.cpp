// Feeds arbitrary text to the recording reader: its header (seed, scene, window, frame count and
// times, settings) and its events, and puts what it read to use as a replay does.

#include "app/recorded_session.h"
#include "platform/base/log.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = (engine::Log::SetLevel(engine::LogLevel::Error), true);
    (void)quiet;
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string error;
    const auto session = app::RecordedSession::Parse(text, "fuzzed.json", error);
    if (session) {
        app::RunOptions options;
        session->ApplyTo(options);
        session->FrameTime(0);
        session->FrameTime(static_cast<long long>(session->frameTimes.size()) - 1);
        session->SeedPrefs();
    }
    return 0;
}
