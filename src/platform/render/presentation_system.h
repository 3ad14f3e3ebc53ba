#pragma once

// The world's presentation system: the window with its renderer, or the null one. Exactly one
// is installed by InstallPresentation.

#include "platform/core/world.h"

#include <string>

namespace engine {

class PresentationSystem : public System {
public:
    virtual bool SaveScreenshot(const std::string& pngPath) = 0;
    // Full screen at the desktop's resolution, or back to a window. Without a window only the
    // choice is kept.
    virtual void SetFullscreen(bool on) { fullscreen_ = on; }
    bool fullscreen() const { return fullscreen_; }

protected:
    bool fullscreen_ = false;
};

}  // namespace engine
