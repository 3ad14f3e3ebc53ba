/*
 * Chooses how a world is shown and passes later requests on to that choice. InstallPresentation
 * adds either the window's system or the null one; the free functions then look up whichever is
 * there through the PresentationSystem base, so callers need not know which they have.
 */
#include "platform/render/presentation.h"

#include "platform/base/log.h"
#include "platform/core/world.h"
#include "platform/render/null_presentation.h"
#include "platform/render/window_presentation.h"

namespace engine {

bool NullPresentation::SaveScreenshot(const std::string& pngPath) {
    Log::Error("No screenshot " + pngPath + ": the game runs without a window");
    return false;
}

bool InstallPresentation(World& world, const PresentationOptions& options) {
    // The requested size stands for a headless world and for the fallback; an opened window
    // replaces it with its own.
    world.screen() = {options.width, options.height};
    if (options.headless) {
        world.AddSystem<NullPresentation>();
        return true;
    }
    std::string error;
    auto window =
        SdlWindow::Open("Pacific Gunner", options.width, options.height, options.vsync, error);
    if (!window) {
        Log::Error("Cannot open a window (" + error + "); running without one");
        // Even on failure the world gets a presentation, so false means no window, not an unusable
        // world.
        world.AddSystem<NullPresentation>();
        return false;
    }
    // Read before the window is moved into the system below.
    world.screen() = {window->width(), window->height()};
    world.AddSystem<WindowPresentation>(world, std::move(window), options.sceneScale);
    return true;
}

void SetFullscreen(World& world, bool on) {
    if (auto* presentation = world.FindSystem<PresentationSystem>()) {
        presentation->SetFullscreen(on);
    }
}

bool IsFullscreen(const World& world) {
    const auto* presentation = world.FindSystem<PresentationSystem>();
    // A world without a presentation counts as not full screen.
    return presentation && presentation->fullscreen();
}

bool SaveScreenshot(World& world, const std::string& pngPath) {
    auto* presentation = world.FindSystem<PresentationSystem>();
    if (!presentation) {
        Log::Error("No screenshot " + pngPath + ": nothing presents this world");
        return false;
    }
    return presentation->SaveScreenshot(pngPath);
}

}  // namespace engine
