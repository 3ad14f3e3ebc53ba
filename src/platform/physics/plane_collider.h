#pragma once

#include "platform/physics/collider.h"

namespace engine {

// An endless plane through its object (moved by `center`), facing the object's up; what
// lies below it is inside. It is always static, even under a body: the sea.
class PlaneCollider : public Collider {
public:
    ColliderShape shape() const override;
};

}  // namespace engine
