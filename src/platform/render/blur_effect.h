#pragma once

// A full-screen blur over its camera's view, on while the component is enabled.

#include "platform/core/component.h"

namespace engine {

class BlurEffect : public Component {
public:
    // Passes of the blur; each widens it.
    int iterations = 3;
    // Distance between samples, in pixels of the half-size picture.
    float blurSpread = 0.6f;

    void Describe(Fields& fields) override;
};

}  // namespace engine
