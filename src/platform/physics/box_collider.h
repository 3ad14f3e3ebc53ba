#pragma once

#include "platform/physics/collider.h"

namespace engine {

class BoxCollider : public Collider {
public:
    // Full size along the local axes.
    Watched<Vec3> size{Vec3(1, 1, 1)};

    void Describe(Fields& fields) override;
    ColliderShape shape() const override;
};

}  // namespace engine
