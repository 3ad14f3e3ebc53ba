#pragma once

// The RECORDS panel of the main menu: the totals kept (Records) and the best survival run.

#include "game_flow/menu_panel.h"

#include <vector>

namespace engine {
class Label;
}

namespace game {

class RecordsPanel : public MenuPanel {
public:
    engine::Ref<engine::Label> runsLabel;
    engine::Ref<engine::Label> roundsLabel;
    engine::Ref<engine::Label> hitRateLabel;
    engine::Ref<engine::Label> survivalLabel;
    // One per kind, in the order of Records::kKinds.
    std::vector<engine::Ref<engine::Label>> killLabels;
    // Level by level, each with RECRUIT, REGULAR and VETERAN: 15 labels.
    std::vector<engine::Ref<engine::Label>> scoreLabels;

    void Describe(engine::Fields& f) override;
    static void DescribeMethods(engine::MethodTable& m);

protected:
    void OnShow() override;
};

}  // namespace game
