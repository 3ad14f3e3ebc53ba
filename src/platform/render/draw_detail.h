#pragma once

// How much of the world's view is drawn, as the player's graphics choice sets it: the share of
// particles that emitters make, the cells across the sea's grid, and the fraction of the
// resolution the 3D view is drawn at (the HUD is always sharp). A world without one draws all.

#include "platform/core/world.h"

namespace engine {

class DrawDetail : public System {
public:
    static constexpr int kFullSeaCells = 48;

    float particleShare = 1;  // 0 to 1
    int seaCells = kFullSeaCells;
    float sceneScale = 1;  // 0.25 to 1

    // The world's detail, made on first use.
    static DrawDetail& Of(World& world);
    // The share of particles of a world (1 when it has no detail set).
    static float ParticleShare(const World& world);
};

}  // namespace engine
