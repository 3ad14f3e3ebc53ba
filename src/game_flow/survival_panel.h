#pragma once

// The start panel of survival, from the main menu and the level select: what the mode is, the
// best five runs kept (SurvivalRecords) and a START button that loads the survival scene.

#include "game_flow/menu_panel.h"

#include <vector>

namespace engine {
class Label;
}

namespace game {

class SurvivalPanel : public MenuPanel {
public:
    // One line per kept run, best first.
    std::vector<engine::Ref<engine::Label>> bestLabels;
    std::int32_t survivalScene = 6;

    void Describe(engine::Fields& f) override;
    static void DescribeMethods(engine::MethodTable& m);

    void OnPressed_SurvivalStart();

protected:
    void OnShow() override;
};

}  // namespace game
