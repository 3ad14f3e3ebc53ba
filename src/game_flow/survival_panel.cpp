/*
 * Shows the kept survival runs and starts a new one. OnShow reads the best list afresh, so a run
 * just added appears the next time the panel is shown, and the button's method asks the scene
 * loader for the survival scene.
 */
#include "game_flow/survival_panel.h"

#include "game_flow/survival_records.h"
#include "mission/global_setting_info.h"

#include "platform/core/scene_loader.h"
#include "platform/core/world.h"
#include "platform/ui/label.h"

namespace game {

using namespace engine;

void SurvivalPanel::Describe(Fields& f) {
    MenuPanel::Describe(f);
    GUNNER_FIELD(f, bestLabels);
    GUNNER_BOUNDED_FIELD(f, survivalScene, 0, 999);
}

void SurvivalPanel::DescribeMethods(MethodTable& m) {
    MenuPanel::DescribeMethods(m);
    m.Add("OnPressed_SurvivalStart", &SurvivalPanel::OnPressed_SurvivalStart);
}

void SurvivalPanel::OnShow() {
    const std::vector<SurvivalRun> best = SurvivalRecords::Best();
    for (std::size_t i = 0; i < bestLabels.size(); ++i) {
        if (!bestLabels[i]) {
            continue;
        }
        // Labels beyond the kept runs are blanked, which clears older text; with no runs the first
        // one carries a hint.
        bestLabels[i]->text = i < best.size()
                                  ? SurvivalRecords::Line(static_cast<int>(i) + 1, best[i])
                                  : (i == 0 ? "No run yet: the first one sets the mark." : "");
    }
}

void SurvivalPanel::OnPressed_SurvivalStart() {
    GlobalSettingInfo::IsPlaying(true);
    world().scenes().Request(survivalScene);
}

}  // namespace game
