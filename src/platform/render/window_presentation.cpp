#include "platform/render/window_presentation.h"

#include "platform/render/png_file.h"

#include <vector>

namespace engine {

WindowPresentation::WindowPresentation(std::unique_ptr<SdlWindow> window)
    : window_(std::move(window)), renderer_(std::make_unique<gl::GlRenderer>()) {}

void WindowPresentation::BeginFrame(World& world) {
    window_->PumpEvents(world);
}

void WindowPresentation::Present(World& world) {
    renderer_->Paint(world, world.screen().width, world.screen().height);
    renderer_->Show(window_->width(), window_->height());
    window_->Swap();
}

bool WindowPresentation::SaveScreenshot(const std::string& pngPath) {
    std::vector<std::uint8_t> rgba;
    int width = 0;
    int height = 0;
    if (!renderer_->ReadPixels(rgba, width, height)) {
        return false;
    }
    return WritePng(pngPath, width, height, rgba);
}

}  // namespace engine
