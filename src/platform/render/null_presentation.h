#pragma once

// Presentation without a screen: nothing is drawn and nothing is shown.

#include "platform/render/presentation_system.h"

namespace engine {

class NullPresentation : public PresentationSystem {
public:
    bool SaveScreenshot(const std::string& pngPath) override;
};

}  // namespace engine
