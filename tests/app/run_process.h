#pragma once

// Runs the gunner executable with arguments and collects its exit code and output.

#include <sys/wait.h>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace testing_app {

struct ProcessResult {
    int exitCode = -1;
    std::string output;  // standard output and standard error together
};

// Inside single quotes the shell takes everything literally except the quote itself, so that one
// is closed, escaped and reopened: it's becomes 'it'\''s'.
inline std::string Quote(const std::string& argument) {
    std::string quoted = "'";
    for (char c : argument) {
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return quoted + "'";
}

inline std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A run that has not ended after `seconds` (when above 0) is killed; its exit code is then 124
// or 137.
inline ProcessResult RunGunnerWithin(int seconds, const std::vector<std::string>& arguments) {
    std::string command =
        seconds > 0 ? "timeout -k 5 " + std::to_string(seconds) + " " + Quote(GUNNER_EXECUTABLE)
                    : Quote(GUNNER_EXECUTABLE);
    for (const std::string& a : arguments) {
        command += " " + Quote(a);
    }
    command += " 2>&1";
    ProcessResult result;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) {
        return result;
    }
    std::array<char, 4096> buffer{};
    std::size_t n = 0;
    while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) {
        result.output.append(buffer.data(), n);
    }
    const int status = pclose(pipe);
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

inline ProcessResult RunGunner(const std::vector<std::string>& arguments) {
    return RunGunnerWithin(0, arguments);
}

}  // namespace testing_app
