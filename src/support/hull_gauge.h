#pragma once

// Makes the ship's hull readable at a glance: the HUD's hull bar takes the colour of the
// hull's state (sound, worn, critical) and its percentage shows at the bar's right end; a
// critical hull blinks.

#include "platform/core/behaviour.h"

namespace engine {
class PlayerEventHub;
class Slider;
}  // namespace engine

namespace game {

class HullGauge : public engine::Behaviour {
public:
    // The object carrying the hull bar.
    engine::Ref<engine::GameObject> healthBar;
    engine::Color soundColor{0.4f, 0.95f, 0.4f, 1};
    engine::Color wornColor{1.0f, 0.78f, 0.2f, 1};
    engine::Color criticalColor{1.0f, 0.25f, 0.2f, 1};
    // Health (100 = full) from which the hull counts as sound, and below which it is critical.
    float soundFrom = 60;
    float criticalBelow = 30;
    float fontSize = 15;

    // The colour for a health value.
    engine::Color ColorFor(float health) const;
    float health() const;

    void Describe(engine::Fields& f) override;

protected:
    void OnFrame() override;
    void OnGui() override;

private:
    engine::Ref<engine::PlayerEventHub> hub_;
    engine::Ref<engine::Slider> bar_;
};

}  // namespace game
