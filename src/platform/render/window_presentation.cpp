/*
 * Connects a window with the renderer that draws into it. A frame begins by pumping the window's
 * events into the world and ends by painting at the world's screen size and swapping. Screenshots
 * take the same world through the renderer into a pixel buffer.
 */
#include "platform/render/window_presentation.h"

#include "platform/render/png_file.h"

#include <vector>

namespace engine {

WindowPresentation::WindowPresentation(World& world, std::unique_ptr<SdlWindow> window,
                                       float sceneScale)
    : world_(world), window_(std::move(window)), renderer_(std::make_unique<gl::GlRenderer>()) {
    renderer_->SetSceneScale(sceneScale);
}

void WindowPresentation::BeginFrame(World& world) {
    window_->PumpEvents(world);
}

void WindowPresentation::Present(World& world) {
    renderer_->PaintToWindow(world, world.screen().width, world.screen().height);
    window_->Swap();
}

void WindowPresentation::SetFullscreen(bool on) {
    if (on != fullscreen_) {
        // A refused switch keeps the old value, so the next request tries again.
        fullscreen_ = window_->SetFullscreen(on) ? on : fullscreen_;
    }
}

bool WindowPresentation::SaveScreenshot(const std::string& pngPath) {
    // The world has not moved since its last frame, so drawing it again gives that frame.
    const Screen screen = world_.screen();
    std::vector<std::uint8_t> rgba;
    return renderer_->PaintToPixels(world_, screen.width, screen.height, rgba) &&
           WritePng(pngPath, screen.width, screen.height, rgba);
}

}  // namespace engine
