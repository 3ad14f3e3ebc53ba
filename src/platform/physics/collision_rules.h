#pragma once

// Which pairs of volumes may touch: the layer collision matrix and ignored pairs.

#include "platform/physics/layer_mask.h"

#include <array>
#include <cstdint>

namespace engine {

class Collider;

class CollisionRules {
public:
    CollisionRules();

    void SetLayersCollide(int a, int b, bool collide);
    bool LayersCollide(int a, int b) const;
    // The layers that collide with any of `layers`.
    LayerMask CollidesWith(LayerMask layers) const;

    static void Ignore(Collider& a, Collider& b, bool ignore);
    static bool Ignoring(const Collider& a, const Collider& b);

    // At least one side has a body, not both the same body, their layers collide and the
    // pair is not ignored.
    bool MayTouch(const Collider& a, const Collider& b) const;

private:
    std::array<std::uint32_t, 32> masks_;
};

}  // namespace engine
