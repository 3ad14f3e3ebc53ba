#pragma once

// The sun: parallel light shining along its object's forward (+z) direction.

#include "platform/core/component.h"

namespace engine {

class World;

class Light : public Component {
public:
    Color color{1.0f, 0.82f, 0.62f, 1};
    float intensity = 1.1f;

    void Describe(Fields& fields) override;

    // The direction the light travels in, world space.
    Vec3 direction() const;

    // The first enabled light on an active object, or none.
    static Light* Sun(World& world);
};

}  // namespace engine
