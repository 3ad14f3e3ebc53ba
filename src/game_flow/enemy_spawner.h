#pragma once

// Feeds a level with aircraft: clones one of its templates near itself, at most one every
// timeSpawn seconds, until enemyCount aircraft tagged Tag are alive at the same moment; then
// Enabled drops for good and the mission manager starts counting.

#include "platform/core/behaviour.h"

#include <string>
#include <vector>

namespace game {

class EnemySpawner : public engine::Behaviour {
public:
    // The most a file may ask for.
    static constexpr int kMaxEnemies = 500;
    static constexpr float kMaxSeconds = 3600;
    static constexpr int kMaxRadius = 100000;
    bool Enabled = true;
    std::vector<engine::Template> Objectman;
    float timeSpawn = 3;
    std::int32_t enemyCount = 10;
    std::int32_t radius = 10;
    std::string Tag = "Enemy";
    std::string Type = "Enemy";

    static inline engine::Ref<EnemySpawner> instance;

    std::int32_t count = 0;

    void Describe(engine::Fields& f) override;

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    float timetemp = 0;
    std::int32_t indexSpawn = 0;
};

}  // namespace game
