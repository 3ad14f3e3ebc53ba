#pragma once

// The end of the campaign, shown from the result of the last level: the result panel gives
// way to the campaign-complete panel with the run's score and the aircraft shot down in the
// levels cleared. Its own button takes the player back to the menu.

#include "platform/base/ref.h"
#include "platform/core/behaviour.h"

namespace engine {
class Label;
}

namespace game {

class CampaignEnd : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> resultPanel;
    engine::Ref<engine::GameObject> campaignPanel;
    engine::Ref<engine::Label> scoreLabel;
    engine::Ref<engine::Label> killLabel;

    // Button handler.
    void Show();

    void Describe(engine::Fields& f) override;
    static void DescribeMethods(engine::MethodTable& m);
};

}  // namespace game
