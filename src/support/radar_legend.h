#pragma once

// Reads distance off the HUD radar: the range of each ring written beside it, north marked at
// the rim, and brackets of the nearest-target colour around the blip of the nearest enemy the
// radar shows. It follows the HUD's radar (its place, size, scale and turn) and shows only
// while that radar shows.

#include "platform/core/behaviour.h"
#include "platform/files/texture.h"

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
    std::string northLabel = "N";

    void Describe(engine::Fields& f) override;

protected:
    void OnGui() override;

private:
    // The radar's picture for the blips of `enemyTag`.
    const engine::Texture* BlipPicture(const RadarSystem& radar) const;

    engine::Ref<RadarSystem> radar_;
};

}  // namespace game
