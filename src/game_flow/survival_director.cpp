/*
 * Runs the endless mode on a clock: the time since OnStart fixes which wave is due, and BeginWave
 * sets up the spawner for it. OnFrame keeps the spawner enabled until the player is dead or the
 * run has ended. OnResultShown measures the run against the points and kills taken in OnStart,
 * then keeps it and rewrites the result labels.
 */
#include "game_flow/survival_director.h"

#include "combat/hit_notices.h"
#include "game_flow/enemy_spawner.h"
#include "game_flow/label_texts.h"
#include "game_flow/on_game_manager.h"
#include "game_flow/run_summary.h"
#include "mission/global_setting_info.h"

#include "platform/core/world.h"
#include "platform/fps/player_event_hub.h"
#include "platform/ui/label.h"

#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>

namespace game {

using namespace engine;

void SurvivalDirector::Describe(Fields& f) {
    Behaviour::Describe(f);
    GUNNER_FIELD(f, spawner);
    GUNNER_FIELD(f, waveTemplates);
    GUNNER_BOUNDED_FIELD(f, waveSeconds, 1.0f, 3600.0f);
    GUNNER_BOUNDED_FIELD(f, firstCount, 1, EnemySpawner::kMaxEnemies);
    GUNNER_BOUNDED_FIELD(f, countStep, 0, EnemySpawner::kMaxEnemies);
    GUNNER_BOUNDED_FIELD(f, mostEnemies, 1, EnemySpawner::kMaxEnemies);
    GUNNER_FIELD(f, spawnDistance);
    GUNNER_FIELD(f, spawnHeight);
    GUNNER_FIELD(f, placeLabels);
}

void SurvivalDirector::DescribeMethods(MethodTable& m) {
    m.Add("OnResultShown", &SurvivalDirector::OnResultShown);
}

// With the default 3, 2 and 16, wave 1 has 3 enemies, wave 7 has 15, and wave 8 would have 17 but
// is held to 16.
int SurvivalDirector::CountOfWave(int n) const {
    return std::min(firstCount + countStep * std::max(n - 1, 0), mostEnemies);
}

// Three templates give 1, 2, 3 and again 3 for waves 1 to 4. The inner max keeps the upper bound
// from falling below 1, as std::clamp requires.
int SurvivalDirector::TemplatesOfWave(int n) const {
    return std::clamp(n, 1, std::max(static_cast<int>(waveTemplates.size()), 1));
}

void SurvivalDirector::OnStart() {
    startTime_ = gameTime();
    startPoints_ = GlobalSettingInfo::points;
    startKills_ = HitNotices::Of(world()).aircraftDowned();
    BeginWave(1);
}

void SurvivalDirector::BeginWave(int n) {
    wave_ = n;
    if (!spawner) {
        return;
    }
    spawner->enemyCount = CountOfWave(n);
    spawner->Objectman.assign(waveTemplates.begin(), waveTemplates.begin() + TemplatesOfWave(n));
    // Each wave comes in from a bearing of its own.
    const GameObject* ship = world().FindWithTag("Player");
    const Vec3 centre = ship ? ship->transform().position() : Vec3(0);
    const float bearing = glm::radians(random().Range(0.0f, 360.0f));
    // Bearing 0 lies along +z and 90 degrees along +x; the height is added to the ship's own.
    spawner->transform().SetPosition(centre + Vec3(std::sin(bearing) * spawnDistance, spawnHeight,
                                                   std::cos(bearing) * spawnDistance));
    // The first wave starts with the guns as they are; later ones bring a supply.
    if (n > 1) {
        if (OnGameManager* manager = OnGameManager::instance.get()) {
            manager->SupplyAmmo();
            if (manager->m_Player) {
                manager->m_Player->HUDText.Send("Wave " + std::to_string(n) + ": guns supplied");
            }
        }
    }
}

void SurvivalDirector::OnFrame() {
    if (ended_) {
        return;
    }
    const MissionState* mission = MissionState::InLevel();
    // Between the death and the result panel no wave begins and the spawner is not set going
    // again.
    if (mission && mission->PlayerIsDead()) {
        return;
    }
    // Worked out from the clock, not step by step: with 60 s waves, 59 s is wave 1 and 60 s wave
    // 2, and a long frame that ends at 125 s goes straight to wave 3.
    const int due = 1 + static_cast<int>((gameTime() - startTime_) / waveSeconds);
    if (due > wave_) {
        BeginWave(due);
    }
    if (spawner) {
        spawner->Enabled = true;
    }
}

void SurvivalDirector::OnResultShown() {
    // Only a loss ends the run, and only once, so it is not added to the records twice.
    if (ended_ || CurrentOutcome() != LevelOutcome::Failed) {
        return;
    }
    const OnGameManager* manager = OnGameManager::instance.get();
    SurvivalRun run;
    run.seconds = manager ? manager->elapsedTime : gameTime() - startTime_;
    run.kills = HitNotices::Of(world()).aircraftDowned() - startKills_;
    run.score = GlobalSettingInfo::points - startPoints_;
    run.difficulty = DifficultyInPlay::Get();
    ended_ = run;
    if (manager) {
        SetTexts(manager->timeLabels, "Survived: " + SurvivalRecords::Duration(run.seconds));
        SetTexts(manager->killLabels, "Kills: " + std::to_string(run.kills));
        SetTexts(manager->scoreLabels, "Score: " + FormatGeneral(run.score));
        SetTexts(manager->levelLabels, "Survival, wave " + std::to_string(wave_));
    }
    const int place = SurvivalRecords::Add(run);
    SetTexts(placeLabels, place > 0 ? "Best run no. " + std::to_string(place) + " of the five kept"
                                    : "Not among the five best runs");
}

}  // namespace game
