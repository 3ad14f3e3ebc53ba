#pragma once

// How a world is shown. With a display: an SDL window with an OpenGL 3.3 renderer whose size is
// the world's screen; window events feed the world's input (the phone's back key as Escape),
// and closing the window asks the world to quit. Headless: a null presentation that draws
// nothing, while draw lists, particles and camera projection work as ever.

#include <string>

namespace engine {

class World;

struct PresentationOptions {
    bool headless = true;
    int width = 800, height = 480;
    bool vsync = true;
    // The fraction of the resolution the 3D view is drawn at (the HUD is always sharp).
    float sceneScale = 1;
};

// Adds the presentation system to the world and sets world.screen() to the window's size.
// Returns false (and installs the null presentation) when no window can be opened.
bool InstallPresentation(World& world, const PresentationOptions& options);

// Full screen or a window (kept as a choice where there is no window).
void SetFullscreen(World& world, bool on);
bool IsFullscreen(const World& world);

// Writes the last painted frame as a PNG. False, with a log line, when the world has no
// window or the file cannot be written.
bool SaveScreenshot(World& world, const std::string& pngPath);

}  // namespace engine
