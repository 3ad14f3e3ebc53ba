#pragma once

// A full-screen glow on its camera's view: a blurred copy of the bright parts, tinted and added
// on top with `glowIntensity` (0 adds nothing). On while the component is enabled.

#include "platform/core/component.h"

namespace engine {

class GlowEffect : public Component {
public:
    float glowIntensity = 1.5f;
    int blurIterations = 3;
    float blurSpread = 0.7f;
    Color glowTint{1, 1, 1, 0};

    void Describe(Fields& fields) override;
};

}  // namespace engine
