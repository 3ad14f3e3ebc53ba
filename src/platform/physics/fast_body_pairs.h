#pragma once

// Finds the small fast bodies that met each other during a step: their spheres came within
// reach while both moved along their paths (inside the physics folder only). Only bodies on
// layers that collide are compared, by sweeping their paths' bounds along x, so the cost
// follows the bodies that may meet, not the square of all of them.

#include "platform/base/math.h"

#include <array>
#include <vector>

namespace engine {

class CollisionRules;
class PhysicsBody;
class TouchTracker;

class FastBodyPairs {
public:
    void Find(const std::vector<PhysicsBody*>& bodies, const CollisionRules& rules,
              TouchTracker& touches);

private:
    struct Path {
        PhysicsBody* body;
        Vec3 low;
        Vec3 high;
    };
    static constexpr std::size_t kFew = 8;
    void Sweep(std::size_t layer, std::size_t otherLayer, const CollisionRules& rules,
               TouchTracker& touches);
    void SortLayer(std::size_t layer);
    static void Meet(const Path& a, const Path& b, const CollisionRules& rules,
                     TouchTracker& touches);

    std::array<std::vector<Path>, 32> byLayer_;
    std::array<bool, 32> sorted_{};
};

}  // namespace engine
