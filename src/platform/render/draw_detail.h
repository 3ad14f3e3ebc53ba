#pragma once

// How much of the world's view is drawn, as the player's graphics choice sets it: the share of
// particles that emitters make, the cells across the sea's grid, and the fraction of the
// resolution the 3D view is drawn at (the HUD is always sharp). A world without one draws all.
//
// With `automatic` on, the detail sets the 3D view's resolution itself from the real time the
// frames take: while they come slower than kSlowFrame for a while it lowers the resolution a step
// (down to kLowestAutomaticScale), and after a longer run of quick frames it tries a step up
// again, waiting twice as long before the next try whenever a step up proved too much.

#include "platform/core/world.h"

namespace engine {

class DrawDetail : public System {
public:
    static constexpr int kFullSeaCells = 48;
    static constexpr float kSlowFrame = 1.0f / 50;
    static constexpr float kQuickFrame = 1.0f / 57;
    static constexpr float kLowestAutomaticScale = 0.5f;
    static constexpr float kAutomaticStep = 0.1f;

    float particleShare = 1;  // 0 to 1
    int seaCells = kFullSeaCells;
    float sceneScale = 1;  // 0.25 to 1
    bool automatic = false;

    // The world's detail, made on first use.
    static DrawDetail& Of(World& world);
    // The share of particles of a world (1 when it has no detail set).
    static float ParticleShare(const World& world);

    void BeginFrame(World& world) override;

private:
    void Adapt(float frameTime);

    float averageFrame_ = 1.0f / 60;
    float slowFor_ = 0;
    float quickFor_ = 0;
    float sinceStepUp_ = 1e9f;
    float stepUpAfter_ = 8;
};

}  // namespace engine
