#pragma once

// The world's presentation system: the window with its renderer, or the null one. Exactly one
// is installed by InstallPresentation.

#include "platform/core/world.h"

#include <string>

namespace engine {

class PresentationSystem : public System {
public:
    virtual bool SaveScreenshot(const std::string& pngPath) = 0;
};

}  // namespace engine
