#pragma once

// Keeps a population of clones of one template alive around itself: while fewer objects carry
// the template's tag than enemyCount, it clones the template every timeSpawnMax frames (10
// when not set), scattered within radiun and 20 units above it, stretched along x.

#include "platform/core/behaviour.h"
#include "platform/core/blueprint.h"

#include <cstdint>

namespace game {

class Spawner : public engine::Behaviour {
public:
    // The most a file may ask for.
    static constexpr int kMaxEnemies = 500;
    static constexpr int kMaxFrames = 216000;
    static constexpr int kMaxRadius = 100000;

    engine::Template Objectman;
    std::int32_t timeSpawnMax = 0;
    float enemyCount = 0;
    std::int32_t radiun = 0;

    void Describe(engine::Fields& f) override;

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    // Frames since the last spawn; it keeps counting while the population is full.
    float timeSpawn = 0;
};

}  // namespace game
