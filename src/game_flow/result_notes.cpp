/*
 * Watches the aircraft in the scene frame by frame and turns the run into stored records when the
 * result appears. OnStart takes the points the run begins with, OnFrame tallies losses by kind,
 * and OnResultShown gathers both with the figures of the rig and the manager, then passes them to
 * Records, MedalBook and the labels. Once noted_ is set, further calls of OnResultShown do
 * nothing.
 */
#include "game_flow/result_notes.h"

#include "combat/damage_handler.h"
#include "combat/hit_notices.h"
#include "game_flow/label_texts.h"
#include "game_flow/on_game_manager.h"
#include "game_flow/run_summary.h"
#include "mission/difficulty.h"
#include "mission/global_setting_info.h"
#include "support/aircraft_kind.h"

#include "platform/core/world.h"
#include "platform/fps/player_event_hub.h"
#include "platform/ui/label.h"

namespace game {

using namespace engine;

void ResultNotes::Describe(Fields& f) {
    Behaviour::Describe(f);
    GUNNER_FIELD(f, difficultyLabels);
    GUNNER_FIELD(f, medalLabels);
    GUNNER_FIELD(f, rulesLabels);
}

void ResultNotes::DescribeMethods(MethodTable& m) {
    m.Add("OnResultShown", &ResultNotes::OnResultShown);
}

void ResultNotes::OnStart() {
    startPoints_ = GlobalSettingInfo::points;
}

void ResultNotes::OnFrame() {
    // An aircraft already watched keeps its first entry, so its kind is settled when it is first
    // seen.
    for (GameObject* aircraft : world().FindAllWithTag("Enemy")) {
        watched_.try_emplace(
            aircraft->serial(),
            Watched{Ref<GameObject>(aircraft), Records::KindIndex(AircraftKind(*aircraft))});
    }
    // An aircraft leaves the sky deactivated, its health spent, when it is shot down.
    for (auto it = watched_.begin(); it != watched_.end();) {
        GameObject* aircraft = it->second.aircraft.get();
        if (aircraft && aircraft->activeInHierarchy() && aircraft->CompareTag("Enemy")) {
            ++it;
            continue;
        }
        // Health is read from the object itself, so an aircraft that no longer exists, or that
        // leaves with health to spare, is dropped without counting.
        const auto* health = aircraft ? aircraft->GetComponent<DamageHandler>() : nullptr;
        if (health && health->m_CurrentHealth <= 0) {
            ++kills_[it->second.kind];
        }
        it = watched_.erase(it);
    }
}

void ResultNotes::OnResultShown() {
    const OnGameManager* manager = OnGameManager::instance.get();
    if (noted_ || !manager) {
        return;
    }
    LevelRun run;
    run.level = manager->currentWave;
    run.cleared = CurrentOutcome() == LevelOutcome::Cleared;
    run.seconds = manager->elapsedTime;
    if (GameObject* rig = world().FindWithTag("Player")) {
        if (const auto* hub = rig->GetComponent<PlayerEventHub>()) {
            run.hullLeft = hub->Health.Get();
        }
        run.roundsFired = RoundsFired(*rig);
    }
    run.roundsOnTarget = HitNotices::Of(world()).roundsOnAircraft();
    noted_ = run;

    Records::Run record;
    // Endless runs are filed under level 0, apart from the campaign's levels, which the records
    // panel asks for from 1 up.
    record.level = manager->endless ? 0 : run.level;
    record.difficulty = DifficultyInPlay::Get();
    // Only what this scene added counts: 1500 points now and 1200 at the start give a score of
    // 300.
    record.score = GlobalSettingInfo::points - startPoints_;
    record.roundsFired = run.roundsFired;
    record.roundsOnTarget = run.roundsOnTarget;
    record.kills = kills_;
    Records::Add(record);

    SetTexts(difficultyLabels, DifficultyName(DifficultyInPlay::Get()));
    if (manager->endless) {
        return;  // no medals past the campaign's levels
    }
    const int earned = MedalsFor(run);
    const int kept = MedalBook::Keep(run.level, earned);
    std::string medals = MedalStars(earned);
    // The kept medals are named only when they differ from this run's.
    if (kept != earned) {
        medals += "   best " + MedalStars(kept);
    }
    SetTexts(medalLabels, medals);
    SetTexts(rulesLabels, MedalRulesLine(run.level));
}

}  // namespace game
