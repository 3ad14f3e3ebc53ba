/*
 * A ball-shaped collision volume, sized by one radius that starts at 0.5.
 */
#pragma once

#include "platform/physics/collider.h"

namespace engine {

class SphereCollider : public Collider {
public:
    Watched<float> radius = 0.5f;

    void Describe(Fields& fields) override;
    ColliderShape shape() const override;
};

}  // namespace engine
