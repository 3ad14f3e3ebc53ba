#include "app/run_options.h"

#include <CLI/CLI.hpp>

#include <iostream>

namespace app {

ParsedOptions ParseRunOptions(int argc, const char* const* argv) {
    ParsedOptions parsed;
    RunOptions& o = parsed.options;
    CLI::App cli{"Pacific Gunner: man a warship's guns against the aircraft of the Pacific war."};
    cli.add_flag("--headless", o.headless, "No window and no audio device");
    int scene = -1;
    auto* sceneOption = cli.add_option("--scene", scene, "Start in scene N (0 menu, 1-5 levels)")
                            ->check(CLI::NonNegativeNumber);
    cli.add_option("--scene-file", o.sceneFile, "Start in this scene file")
        ->check(CLI::ExistingFile);
    long long frames = 0;
    auto* framesOption =
        cli.add_option("--frames", frames, "Stop after N frames")->check(CLI::PositiveNumber);
    double seconds = 0;
    auto* secondsOption =
        cli.add_option("--seconds", seconds, "Stop after S seconds of game frames")
            ->check(CLI::PositiveNumber);
    double dt = 0;
    auto* dtOption =
        cli.add_option("--dt", dt, "Fixed frame time in seconds (headless default 1/60)")
            ->check(CLI::Range(1e-4, 1.0));
    cli.add_option("--seed", o.seed, "Seed of every random draw");
    std::string skill;
    auto* autoplayOption =
        cli.add_flag("--autoplay{expert}", skill,
                     "A built-in gunner aims, fires and presses the result buttons; "
                     "--autoplay=novice plays as a new player does")
            ->check(CLI::IsMember({"expert", "novice"}));
    cli.add_flag("--one-level", o.oneLevel, "End the run when the level's result shows");
    cli.add_option("--input-script", o.inputScript, "Timed input from a JSON file")
        ->check(CLI::ExistingFile);
    cli.add_option("--record", o.record,
                   "Write what the player does as an input script that replays the session");
    cli.add_option("--dump-state", o.dumpState,
                   "At the end, write every object as JSON to this file");
    cli.add_option("--screenshot", o.screenshot, "At the end, write the last frame as PNG");
    cli.add_option("--data-dir", o.dataDir, "Where saved progress lives");
    cli.add_option("--assets", o.assetDirs,
                   "Search this asset folder (scenes, templates, textures) before the game's "
                   "own data; may be repeated")
        ->check(CLI::ExistingDirectory)
        ->expected(1)
        ->take_all();
    std::string window;
    cli.add_option("--window", window, "Window size WxH (default 800x480)");
    cli.add_flag("--quiet", o.quiet, "Print only errors");
    sceneOption->excludes(cli.get_option("--scene-file"));
    framesOption->excludes(secondsOption);

    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        parsed.exitCode = cli.exit(e);
        return parsed;
    }
    if (*autoplayOption) {
        o.autoplay = true;
        o.autoplaySkill = skill;
    }
    if (*sceneOption) {
        o.scene = scene;
    }
    if (*framesOption) {
        o.frames = frames;
    }
    if (*secondsOption) {
        o.seconds = seconds;
    }
    if (*dtOption) {
        o.dt = dt;
    }
    if (!window.empty()) {
        int w = 0;
        int h = 0;
        char x = 0;
        std::istringstream in(window);
        if (!(in >> w >> x >> h) || (x != 'x' && x != 'X') || w < 160 || h < 120 || w > 8192 ||
            h > 8192) {
            std::cerr << "--window: expected a size like 1280x720\n";
            parsed.exitCode = 2;
            return parsed;
        }
        o.windowWidth = w;
        o.windowHeight = h;
    }
    return parsed;
}

}  // namespace app
