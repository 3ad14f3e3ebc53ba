#pragma once

// The player's own heads-up display on the rig: a health bar that follows the rig's Health, a
// red flash over the screen that each hit deepens, a fading message in the middle of the
// screen, and a puff of smoke at every hit that shrinks away. It hears the rig hub's
// HUDDamageFlash and HUDText while enabled.

#include "platform/core/behaviour.h"
#include "platform/files/texture.h"
#include "platform/gui/gui_style.h"

#include <optional>
#include <string>

namespace engine {
class ParticleEmitter;
class PlayerEventHub;
class Slider;
}  // namespace engine

namespace game {

class SimpleHUD : public engine::Behaviour {
public:
    engine::AssetRef<engine::Texture> DamageFlashTexture;
    bool ShowHUD = true;
    engine::Ref<engine::GameObject> healthBar;
    engine::Ref<engine::ParticleEmitter> smokeImpact;

    void HUDDamageFlash(float intensity);
    void HUDText(const std::string& message);

    engine::Color damageFlashColor() const { return m_DamageFlashColor; }
    engine::Color messageColor() const { return m_MessageColor; }

    void Describe(engine::Fields& f) override;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;
    void OnGui() override;

private:
    engine::Color m_MessageColor{2, 2, 0, 2};
    engine::Color m_InvisibleColor{1, 1, 0, 0};
    engine::Color m_DamageFlashColor{0.8f, 0, 0, 0};
    engine::Color m_DamageFlashInvisibleColor{1, 0, 0, 0};
    std::string m_PickupMessage;
    static inline std::optional<engine::GuiStyle> m_MessageStyle;
    engine::Ref<engine::PlayerEventHub> m_Player;
    engine::Ref<engine::Slider> healthStatus;
};

}  // namespace game
