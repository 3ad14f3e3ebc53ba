#pragma once

// Presentation in a window: events are read at the start of every frame, and once the GUI steps
// are done the frame is drawn and shown.

#include "platform/render/gl/gl_renderer.h"
#include "platform/render/presentation_system.h"
#include "platform/render/sdl_window.h"

#include <memory>

namespace engine {

class WindowPresentation : public PresentationSystem {
public:
    WindowPresentation(World& world, std::unique_ptr<SdlWindow> window, float sceneScale);

    void BeginFrame(World& world) override;
    void Present(World& world) override;
    bool SaveScreenshot(const std::string& pngPath) override;
    void SetFullscreen(bool on) override;

    const gl::FrameStats& stats() const { return renderer_->stats(); }

private:
    World& world_;
    // The renderer's GL objects must go before the window's context.
    std::unique_ptr<SdlWindow> window_;
    std::unique_ptr<gl::GlRenderer> renderer_;
};

}  // namespace engine
