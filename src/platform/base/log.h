#pragma once

// The engine log, with levels. Per-frame diagnostics go to Debug, which is off by default.

#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error, Off };

class Log {
public:
    static void Debug(std::string_view message);
    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);
    static void Write(LogLevel level, std::string_view message);

    // Lowest level printed (Info by default).
    static void SetLevel(LogLevel level);
    static LogLevel level();
    static bool enabled(LogLevel level);
};

struct LogLine {
    LogLevel level;
    std::string text;
};

// Collects every line written while it exists, Debug lines included, for tests.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogLine>& lines() const { return lines_; }
    // How many lines equal `text` exactly.
    int Count(std::string_view text) const;
    bool Contains(std::string_view text) const { return Count(text) > 0; }
    void Clear() { lines_.clear(); }

private:
    friend class Log;
    std::vector<LogLine> lines_;
};

}  // namespace engine
