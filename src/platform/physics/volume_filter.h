#pragma once

// Which volumes a cast may stop at (inside the physics folder only).

#include "platform/physics/layer_mask.h"

namespace engine {

class Collider;
class CollisionRules;

class VolumeFilter {
public:
    virtual ~VolumeFilter() = default;
    virtual bool Accept(const Collider& volume) const = 0;
    // Every layer of a volume it may accept.
    virtual LayerMask Reach() const = 0;
};

// Queries: volumes on the mask's layers, triggers if asked for.
class LayerFilter final : public VolumeFilter {
public:
    LayerFilter(LayerMask mask, QueryTriggers triggers) : mask_(mask), triggers_(triggers) {}
    bool Accept(const Collider& volume) const override;
    LayerMask Reach() const override { return mask_; }

private:
    LayerMask mask_;
    QueryTriggers triggers_;
};

// Sweeps of a moving volume: the solid volumes it may touch.
class TouchFilter final : public VolumeFilter {
public:
    TouchFilter(const CollisionRules& rules, const Collider& mover);
    bool Accept(const Collider& volume) const override;
    LayerMask Reach() const override { return reach_; }

private:
    const CollisionRules& rules_;
    const Collider& mover_;
    LayerMask reach_;
};

}  // namespace engine
