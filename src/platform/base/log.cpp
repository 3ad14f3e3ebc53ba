/*
 * Hands each log line to the live captures and, when its level passes the threshold, to a stderr
 * printer. The threshold and the capture list are shared by the whole program without a lock, so
 * logging, SetLevel and the making or ending of captures belong on one thread.
 */
#include "platform/base/log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <algorithm>

namespace engine {

namespace {

LogLevel printedLevel = LogLevel::Info;
std::vector<LogCapture*> captures;

spdlog::logger& Printer() {
    static std::shared_ptr<spdlog::logger> logger = [] {
        auto made = spdlog::stderr_color_st("gunner");
        made->set_pattern("[%l] %v");
        // Write has already filtered by level; spdlog's default of info would drop Debug lines
        // here.
        made->set_level(spdlog::level::trace);
        return made;
    }();
    return *logger;
}

spdlog::level::level_enum ToSpd(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return spdlog::level::debug;
        case LogLevel::Info:
            return spdlog::level::info;
        case LogLevel::Warning:
            return spdlog::level::warn;
        case LogLevel::Error:
            return spdlog::level::err;
        case LogLevel::Off:
            break;
    }
    return spdlog::level::off;
}

}  // namespace

void Log::Write(LogLevel level, std::string_view message) {
    // Captures come before the level check, so they also record lines that are not printed.
    for (LogCapture* capture : captures) {
        capture->lines_.push_back({level, std::string(message)});
    }
    if (enabled(level)) {
        // Passed as an argument, so braces in the message stay plain text.
        Printer().log(ToSpd(level), "{}", message);
    }
}

void Log::Debug(std::string_view message) {
    Write(LogLevel::Debug, message);
}
void Log::Info(std::string_view message) {
    Write(LogLevel::Info, message);
}
void Log::Warning(std::string_view message) {
    Write(LogLevel::Warning, message);
}
void Log::Error(std::string_view message) {
    Write(LogLevel::Error, message);
}

void Log::SetLevel(LogLevel level) {
    printedLevel = level;
}
LogLevel Log::level() {
    return printedLevel;
}
bool Log::enabled(LogLevel level) {
    // Relies on LogLevel's values rising with severity: at Warning, Error passes and Info does
    // not.
    return level != LogLevel::Off && static_cast<int>(level) >= static_cast<int>(printedLevel);
}

LogCapture::LogCapture() {
    captures.push_back(this);
}
LogCapture::~LogCapture() {
    // Write would otherwise follow a dangling pointer; erasing by address lets captures end in any
    // order.
    std::erase(captures, this);
}

int LogCapture::Count(std::string_view text) const {
    return static_cast<int>(std::count_if(lines_.begin(), lines_.end(),
                                          [&](const LogLine& l) { return l.text == text; }));
}

}  // namespace engine
