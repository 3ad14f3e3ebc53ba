/*
 * Turns the command line into RunOptions, or into an exit code when the run should not start.
 * CLI11 collects the arguments, keeping numbers as text, and a second pass checks that text with
 * WholeNumber and Number before storing it. The second pass stops at the first bad value, says
 * what was expected and sets exit code 2. Number options that were not given leave their fields
 * untouched, which is how ApplyTo can later tell whether a recording may fill in the frame count
 * or dt.
 */
#include "app/run_options.h"

#include "mission/difficulty.h"
#include "platform/time/clock.h"

#include <CLI/CLI.hpp>

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <limits>
#include <utility>

namespace app {

namespace {

// A whole number in [low, high] written out in full, or none.
std::optional<long long> WholeNumber(const std::string& text, long long low, long long high) {
    // strtoll would skip leading spaces and read an empty text as 0, so both are refused first.
    if (text.empty() || std::isspace(static_cast<unsigned char>(text.front()))) {
        return std::nullopt;
    }
    // strtoll sets errno on overflow but does not clear it on success, so an old ERANGE would
    // refuse a good number.
    errno = 0;
    char* end = nullptr;
    const long long value = std::strtoll(text.c_str(), &end, 10);
    // `end` must have reached the end of the text: "12x" stops at the x, and a lone "-" stops
    // where it began.
    if (errno == ERANGE || *end != '\0' || value < low || value > high) {
        return std::nullopt;
    }
    return value;
}

// A finite number in [low, high] written out in full in decimal, or none.
std::optional<double> Number(const std::string& text, double low, double high) {
    // The allowed characters keep out what strtod would otherwise accept: leading spaces, "inf",
    // "nan" and hexadecimal such as "0x10".
    if (text.empty() || text.find_first_not_of("0123456789.eE+-") != std::string::npos) {
        return std::nullopt;
    }
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    // A text like "1e999" passes the character test but overflows to infinity, which isfinite
    // refuses.
    if (*end != '\0' || !std::isfinite(value) || value < low || value > high) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

ParsedOptions ParseRunOptions(int argc, const char* const* argv) {
    ParsedOptions parsed;
    RunOptions& o = parsed.options;
    CLI::App cli{"Pacific Gunner: man a warship's guns against the aircraft of the Pacific war."};
    // With the override disabled, a value that contradicts the flag, as in --headless=false, is an
    // error.
    cli.add_flag("--headless", o.headless, "No window and no audio device")
        ->disable_flag_override();
    // CLI11 writes into this string and the ones below by reference while parsing, so they must
    // live until parse returns.
    std::string scene;
    auto* sceneOption =
        cli.add_option("--scene", scene, "Start in scene N (0 menu, 1-5 levels, 6 survival)");
    cli.add_option("--scene-file", o.sceneFile, "Start in this scene file");
    std::string frames;
    auto* framesOption = cli.add_option("--frames", frames, "Stop after N frames");
    std::string seconds;
    auto* secondsOption =
        cli.add_option("--seconds", seconds, "Stop after S seconds of game ticks");
    std::string dt;
    auto* dtOption =
        cli.add_option("--dt", dt, "Fixed drawn-frame length in seconds (headless default 1/60)");
    std::string seed;
    auto* seedOption = cli.add_option("--seed", seed, "Seed of every random draw");
    std::string skill;
    // The braces hold the value a bare --autoplay stands for, so `skill` becomes "expert" unless
    // the user names another.
    auto* autoplayOption =
        cli.add_flag("--autoplay{expert}", skill,
                     "A built-in gunner aims, fires and presses the result buttons; "
                     "--autoplay=novice plays as a new player does")
            ->check(CLI::IsMember({"expert", "novice"}));
    cli.add_flag("--one-level", o.oneLevel, "End the run when the level's result shows")
        ->disable_flag_override();
    cli.add_option("--difficulty", o.difficulty,
                   "Play at recruit, regular or veteran, whatever the options say");
    cli.add_option("--input-script", o.inputScript, "Timed input from a JSON file");
    cli.add_option("--record", o.record,
                   "Write what the player does as an input script that replays the session");
    cli.add_option("--dump-state", o.dumpState,
                   "At the end, write every object as JSON to this file");
    cli.add_option("--screenshot", o.screenshot, "At the end, write the last frame as PNG");
    cli.add_option("--data-dir", o.dataDir, "Where saved progress lives");
    // Takes one folder for each --assets and keeps them all in the order given, which is the order
    // DataDirs searches them in. Without expected(1) a list option could also take the arguments
    // that follow its first value.
    cli.add_option("--assets", o.assetDirs,
                   "Search this asset folder (scenes, templates, textures) before the game's "
                   "own data; may be repeated")
        ->check(CLI::ExistingDirectory)
        ->expected(1)
        ->take_all();
    std::string window;
    cli.add_option("--window", window, "Window size WxH (default 800x480)");
    cli.add_flag("--quiet", o.quiet, "Print only errors")->disable_flag_override();
    cli.add_option("--solo-sound", o.soloSounds,
                   "Hear only these sound clips (as \"gatling,machinegun\"), to measure them")
        ->delimiter(',');
    // Giving both options of an excluded pair makes parse throw, which ends in exit code 2 below.
    sceneOption->excludes(cli.get_option("--scene-file"));
    framesOption->excludes(secondsOption);

    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // Help asked for ends well; every other problem with the options is a bad option.
        parsed.exitCode = cli.exit(e) == 0 ? 0 : 2;
        return parsed;
    }
    if (*autoplayOption) {
        o.autoplay = true;
        o.autoplaySkill = skill;
    }
    // Prints the problem, sets the exit code and hands back a copy of `parsed`, so each check can
    // return it directly.
    const auto refuse = [&parsed](const std::string& option, const std::string& text,
                                  const std::string& expected) {
        std::cerr << "gunner: " << option << " " << text << ": expected " << expected << "\n";
        parsed.exitCode = 2;
        return parsed;
    };
    // A file named on the command line that is missing or unreadable is the reader's to report
    // (exit 1); a name that names nothing is a bad option.
    const std::pair<const char*, const std::string*> named[] = {
        {"--scene-file", &o.sceneFile},  {"--input-script", &o.inputScript},
        {"--record", &o.record},         {"--dump-state", &o.dumpState},
        {"--screenshot", &o.screenshot}, {"--data-dir", &o.dataDir}};
    for (const auto& [option, name] : named) {
        // The count tells an option given as '' from one not given. Past this point an empty name
        // means "not asked for", so --record '' would otherwise record nothing without a word.
        if (cli.count(option) > 0 && name->empty()) {
            return refuse(option, "''", "the name of a file or folder");
        }
    }
    if (*sceneOption) {
        // Checks only the fixed range; Start compares the number with the scenes the loaded data
        // really holds.
        const auto number = WholeNumber(scene, 0, kMaxSceneNumber);
        if (!number) {
            return refuse("--scene", scene, "a scene number (0 menu, 1-5 levels, 6 survival)");
        }
        o.scene = static_cast<int>(*number);
    }
    if (!o.difficulty.empty() && !game::DifficultyFromKey(o.difficulty.c_str())) {
        return refuse("--difficulty", o.difficulty, "recruit, regular or veteran");
    }
    if (*seedOption) {
        const auto number = WholeNumber(seed, 0, std::numeric_limits<std::uint32_t>::max());
        if (!number) {
            return refuse("--seed", seed, "a whole number from 0 to 4294967295");
        }
        o.seed = static_cast<std::uint32_t>(*number);
    }
    if (*framesOption) {
        o.frames = WholeNumber(frames, 1, kMaxFrames);
        if (!o.frames) {
            return refuse("--frames", frames,
                          "a whole number from 1 to " + std::to_string(kMaxFrames));
        }
    }
    if (*dtOption) {
        o.dt = Number(dt, kMinFrameTime, kMaxFrameTime);
        if (!o.dt) {
            return refuse("--dt", dt, "a frame time from 0.0001 to 1 second");
        }
    }
    if (*secondsOption) {
        o.seconds = Number(seconds, 0, std::numeric_limits<double>::max());
        // Number's lower bound lets 0 through, so zero needs this test of its own.
        if (!o.seconds || *o.seconds <= 0) {
            return refuse("--seconds", seconds, "a number of seconds above 0");
        }
        // A run's length counts simulation ticks, whatever the frame time.
        if (std::round(*o.seconds / engine::Clock::kTick) > static_cast<double>(kMaxFrames)) {
            // The limit is compared in doubles because a huge time would not fit the whole number
            // that TickLimit rounds to. Here the cast drops the fraction, so the number of seconds
            // named in the message is itself accepted.
            const auto maxSeconds =
                static_cast<long long>(static_cast<double>(kMaxFrames) * engine::Clock::kTick);
            return refuse("--seconds", seconds,
                          "a time of at most " + std::to_string(maxSeconds) + " seconds (" +
                              std::to_string(kMaxFrames) + " ticks of 1/60 s)");
        }
    }
    if (!window.empty()) {
        // "1280x720" splits at index 4 into "1280" and "720". Without an x, the first part is the
        // whole text and the height is none, so the size is refused; in "1280x720x2" the height
        // reads "720x2" and fails.
        const std::size_t x = window.find_first_of("xX");
        const auto w = WholeNumber(window.substr(0, x), kMinWindowWidth, kMaxWindowSide);
        const auto h = x == std::string::npos
                           ? std::nullopt
                           : WholeNumber(window.substr(x + 1), kMinWindowHeight, kMaxWindowSide);
        if (!w || !h) {
            return refuse("--window", window, "a size like 1280x720 (160x120 to 8192x8192)");
        }
        o.windowWidth = static_cast<int>(*w);
        o.windowHeight = static_cast<int>(*h);
    }
    return parsed;
}

}  // namespace app
