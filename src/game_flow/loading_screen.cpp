/*
 * Fills the labels of the loading screen, passing over a label that is not set.
 */
#include "game_flow/loading_screen.h"

#include "game_flow/briefing_texts.h"

#include "platform/ui/label.h"

namespace game {

using namespace engine;

void LoadingScreen::Describe(Fields& f) {
    Behaviour::Describe(f);
    GUNNER_FIELD(f, missionLabel);
    GUNNER_FIELD(f, tipLabel);
    GUNNER_FIELD(f, tips);
}

void LoadingScreen::Prepare(int mission) {
    if (missionLabel) {
        missionLabel->text = MissionTitle(mission);
    }
    if (tipLabel && !tips.empty()) {
        // The counter is static and so shared by every loading screen: three tips come up as 0, 1,
        // 2, 0.
        tipLabel->text = tips[nextTip_++ % tips.size()];
    }
}

}  // namespace game
