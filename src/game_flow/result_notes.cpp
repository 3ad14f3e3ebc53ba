#include "game_flow/result_notes.h"

#include "combat/hit_notices.h"
#include "game_flow/label_texts.h"
#include "game_flow/on_game_manager.h"
#include "game_flow/run_summary.h"
#include "mission/difficulty.h"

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

    SetTexts(difficultyLabels, DifficultyName(DifficultyInPlay::Get()));
    if (manager->endless) {
        return;  // no medals past the campaign's levels
    }
    const int earned = MedalsFor(run);
    const int kept = MedalBook::Keep(run.level, earned);
    std::string medals = MedalStars(earned);
    if (kept != earned) {
        medals += "   best " + MedalStars(kept);
    }
    SetTexts(medalLabels, medals);
    SetTexts(rulesLabels, MedalRulesLine(run.level));
}

}  // namespace game
