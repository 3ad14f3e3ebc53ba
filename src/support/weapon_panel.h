#pragma once

// Names the gun in hand on the HUD (its caption reads "Machine gun" or "Gatling gun" beside
// the ammunition count) and, while that gun is empty, says in the middle of the screen how to
// take the other one.

#include "platform/core/behaviour.h"
#include "platform/gui/rect.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {
class Inventory;
class Label;
}  // namespace engine

namespace game {

class WeaponPanel : public engine::Behaviour {
public:
    // The label that names the gun.
    engine::Ref<engine::GameObject> caption;
    // Names the player reads for the rig's weapons, same order; others show their own name.
    std::vector<std::string> weaponNames{"3Machinegun", "4Gatlinggun"};
    std::vector<std::string> shownNames{"Machine gun", "Gatling gun"};
    engine::Color hintColor{1.0f, 0.8f, 0.35f, 1};
    float hintFontSize = 17;

    // The name shown for the gun in hand (empty without one).
    std::string gunInHand() const;
    // What the HUD says while the gun in hand is empty (empty while it has rounds).
    std::string emptyHint() const;
    // About where that hint shows on the screen, while it shows.
    std::optional<engine::Rect> hintArea() const;

    void Describe(engine::Fields& f) override;

protected:
    void OnFrame() override;
    void OnGui() override;

private:
    engine::Vec2 HintCentre(float uiScale) const;
    std::string Shown(const std::string& weaponName) const;

    engine::Ref<engine::Inventory> inventory_;
    engine::Ref<engine::Label> label_;
};

}  // namespace game
