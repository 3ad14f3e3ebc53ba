/*
 * Turns the stored totals into text when the panel is shown. OnShow reads everything afresh from
 * Records and SurvivalRecords and keeps nothing itself, so the labels are as old as the last
 * showing. Put skips labels that are not set, so a scene may leave some of them out.
 */
#include "game_flow/records_panel.h"

#include "game_flow/records.h"
#include "game_flow/survival_records.h"

#include "platform/ui/label.h"

#include <cmath>

namespace game {

using namespace engine;

namespace {

void Put(const Ref<Label>& label, const std::string& text) {
    if (label) {
        label->text = text;
    }
}

std::string Whole(float value) {
    return std::to_string(static_cast<long long>(std::lround(value)));
}

}  // namespace

void RecordsPanel::Describe(Fields& f) {
    MenuPanel::Describe(f);
    GUNNER_FIELD(f, runsLabel);
    GUNNER_FIELD(f, roundsLabel);
    GUNNER_FIELD(f, hitRateLabel);
    GUNNER_FIELD(f, survivalLabel);
    GUNNER_FIELD(f, killLabels);
    GUNNER_FIELD(f, scoreLabels);
}

void RecordsPanel::DescribeMethods(MethodTable& m) {
    MenuPanel::DescribeMethods(m);
}

void RecordsPanel::OnShow() {
    Put(runsLabel, "Runs played: " + std::to_string(Records::Runs()));
    const int fired = Records::RoundsFired();
    const int struck = Records::RoundsOnTarget();
    Put(roundsLabel, "Rounds fired: " + std::to_string(fired));
    // With no rounds fired there is no rate to work out, so a dash stands in. 3 hits in 8 rounds
    // give 37.5, shown as 38%.
    Put(hitRateLabel,
        "Hit rate: " +
            (fired > 0
                 ? Whole(100.0f * static_cast<float>(struck) / static_cast<float>(fired)) + "%"
                 : std::string("-")));
    const auto survival = SurvivalRecords::Best();
    Put(survivalLabel, survival.empty()
                           ? "Survival best: -"
                           : "Survival best: " + SurvivalRecords::Duration(survival[0].seconds) +
                                 ", " + std::to_string(survival[0].kills) + " kills");
    for (std::size_t kind = 0; kind < killLabels.size() && kind < Records::kKinds.size(); ++kind) {
        // The last kind gathers the rest, so a readable name replaces its entry in kKinds.
        const bool other = kind + 1 == Records::kKinds.size();
        Put(killLabels[kind],
            (other ? std::string("Other aircraft") : std::string(Records::kKinds[kind])) + ": " +
                std::to_string(Records::Kills(kind)));
    }
    for (std::size_t i = 0; i < scoreLabels.size() && i < 15; ++i) {
        // Three labels per level: index 7 is level 7 / 3 + 1 = 3 with difficulty 7 % 3 = 1.
        const float best =
            Records::BestScore(static_cast<int>(i / 3) + 1, static_cast<Difficulty>(i % 3));
        // A negative best stands for no score, so a real 0 still shows as 0.
        Put(scoreLabels[i], best < 0 ? "-" : Whole(best));
    }
}

}  // namespace game
