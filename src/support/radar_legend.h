#pragma once

// Reads distance off the HUD radar: the range of each ring written beside it, and a ring of
// the nearest-target colour around the nearest enemy's blip. It follows the player's radar
// (its place, size and scale) and shows only while that radar shows.

#include "platform/core/behaviour.h"

#include <string>
#include <vector>

namespace game {

class RadarSystem;

class RadarLegend : public engine::Behaviour {
public:
    // World units of the rings painted on the radar's face.
    std::vector<float> ranges{400, 800, 1200};
    std::string enemyTag = "Enemy";
    engine::Color labelColor{0.6f, 1.0f, 0.7f, 0.85f};
    engine::Color nearestColor{1.0f, 0.6f, 0.12f, 1};
    float fontSize = 10;
    float nearestRing = 13;

    void Describe(engine::Fields& f) override;

protected:
    void OnGui() override;

private:
    engine::Ref<RadarSystem> radar_;
};

}  // namespace game
