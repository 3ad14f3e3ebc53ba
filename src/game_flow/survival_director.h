#pragma once

// Survival: drives the scene's enemy spawner from outside, without end. Every `waveSeconds` a
// new wave begins: the spawner is moved to a fresh bearing around the ship, its `enemyCount`
// grows by `countStep` (up to `mostEnemies`) and one more of `waveTemplates` joins its mix
// (fighters, then torpedo fighters, bombers, helicopters, the raider bombers), and the guns
// are supplied with ammunition. The spawner stops itself once the sky is full; the director
// sets it going again, so aircraft shot down are replaced. The run ends when the ship sinks;
// then it is noted in the best five (SurvivalRecords) and the result panel says how it went.

#include "game_flow/survival_records.h"

#include "platform/core/behaviour.h"

#include <optional>
#include <vector>

namespace engine {
class Label;
}

namespace game {

class EnemySpawner;

class SurvivalDirector : public engine::Behaviour {
public:
    engine::Ref<EnemySpawner> spawner;
    // In the order they join the mix, one more each wave.
    std::vector<engine::Template> waveTemplates;
    float waveSeconds = 60;
    std::int32_t firstCount = 3;
    std::int32_t countStep = 2;
    std::int32_t mostEnemies = 16;
    // Where each wave comes from: this far from the ship, this high.
    float spawnDistance = 1100;
    float spawnHeight = 120;
    // The result panel's lines for the run's place among the best five.
    std::vector<engine::Ref<engine::Label>> placeLabels;

    void Describe(engine::Fields& f) override;
    static void DescribeMethods(engine::MethodTable& m);

    // Told by the mission manager once a result panel is filled: the ship is lost.
    void OnResultShown();

    // The wave now under way, from 1.
    int wave() const { return wave_; }
    // The enemy count and the number of templates in the mix of wave `n`.
    int CountOfWave(int n) const;
    int TemplatesOfWave(int n) const;
    // The run as it ended; none while the ship still floats.
    const std::optional<SurvivalRun>& ended() const { return ended_; }

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    void BeginWave(int n);

    int wave_ = 0;
    float startTime_ = 0;
    float startPoints_ = 0;
    int startKills_ = 0;
    std::optional<SurvivalRun> ended_;
};

}  // namespace game
