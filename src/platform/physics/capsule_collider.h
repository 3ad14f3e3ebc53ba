#pragma once

#include "platform/physics/collider.h"

namespace engine {

// A cylinder with hemispherical ends; `height` is end to end, caps included.
class CapsuleCollider : public Collider {
public:
    Watched<float> radius = 0.5f;
    Watched<float> height = 2.0f;
    // The local axis it lies along: 0 x, 1 y, 2 z.
    Watched<int> direction = 1;

    void Describe(Fields& fields) override;
    ColliderShape shape() const override;
};

}  // namespace engine
