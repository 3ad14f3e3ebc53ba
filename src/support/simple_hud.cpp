/*
 * Turns hub events and the rig's health into HUD state. The event handlers set a colour, a message
 * or a smoke size at full strength, OnFrame fades them, and OnGui draws the message and flash as
 * they stand. OnCreate must find the hub first, because OnEnable and OnDisable register with it
 * only if it is there.
 */
#include "support/simple_hud.h"

#include "platform/core/world.h"
#include "platform/fps/player_event_hub.h"
#include "platform/gui/gui.h"
#include "platform/render/particle_emitter.h"
#include "platform/ui/slider.h"

namespace game {

using namespace engine;

namespace {
constexpr float kSmokeShrink = 0.4f;
constexpr float kSmokeGone = 0.5f;
constexpr float kSmokePuff = 3;
constexpr float kFlashPerDamage = 0.3f;
constexpr float kFade = 0.4f;
// Fading by a fraction of the remainder gets close to zero without reaching it, so anything
// fainter than this counts as gone.
constexpr float kVisible = 0.01f;
constexpr Color kWhite{1, 1, 1, 1};
}  // namespace

void SimpleHUD::Describe(Fields& f) {
    Behaviour::Describe(f);
    GUNNER_FIELD(f, DamageFlashTexture);
    GUNNER_FIELD(f, ShowHUD);
    GUNNER_FIELD(f, healthBar);
    GUNNER_FIELD(f, smokeImpact);
}

void SimpleHUD::OnCreate() {
    m_Player = GetComponent<PlayerEventHub>();
    if (healthBar) {
        healthStatus = healthBar->GetComponent<Slider>();
    }
}

void SimpleHUD::OnEnable() {
    if (m_Player) {
        // The handlers capture this object, so OnDisable has to take both of them off the hub
        // again.
        m_Player->HUDDamageFlash.Register(*this,
                                          [this](float intensity) { HUDDamageFlash(intensity); });
        m_Player->HUDText.Register(*this, [this](std::string message) { HUDText(message); });
    }
}

void SimpleHUD::OnDisable() {
    if (m_Player) {
        m_Player->HUDDamageFlash.Unregister(*this);
        m_Player->HUDText.Unregister(*this);
    }
}

void SimpleHUD::OnFrame() {
    // The message and the flash fade tick by tick; the GUI step only draws them as they are.
    if (ShowHUD && !m_PickupMessage.empty() && m_MessageColor.a > kVisible) {
        // White fades toward a clear yellow, so the text yellows as it goes. From full alpha it
        // takes about 11.5 seconds to drop under the threshold, and it holds still while the HUD
        // is hidden.
        m_MessageColor = Lerp(m_MessageColor, m_InvisibleColor, deltaTime() * kFade);
    }
    if (ShowHUD && DamageFlashTexture && m_DamageFlashColor.a > kVisible) {
        m_DamageFlashColor =
            Lerp(m_DamageFlashColor, m_DamageFlashInvisibleColor, deltaTime() * kFade);
    }
    if (healthStatus && m_Player) {
        // A health of 75 puts the slider at 0.75.
        healthStatus->value = m_Player->Health.Get() / 100;
    }
    if (!smokeImpact) {
        return;
    }
    // Shrinking from 3 to the 0.5 cutoff takes about 4.5 seconds, after which emission stops until
    // the next hit.
    if (smokeImpact->emit && smokeImpact->maxSize > kSmokeGone) {
        const float s = Lerp(smokeImpact->maxSize, 0, deltaTime() * kSmokeShrink);
        smokeImpact->maxSize = s;
        smokeImpact->minSize = s;
        return;
    }
    smokeImpact->emit = false;
}

void SimpleHUD::HUDDamageFlash(float intensity) {
    if (smokeImpact) {
        smokeImpact->emit = true;
        smokeImpact->maxSize = kSmokePuff;
        smokeImpact->minSize = kSmokePuff;
    }
    if (DamageFlashTexture) {
        // Zero intensity clears the flash at once. Other values add up, so two hits of 1 in quick
        // succession bring the alpha close to 0.6.
        if (intensity == 0) {
            m_DamageFlashColor.a = 0;
        } else {
            m_DamageFlashColor.a += intensity * kFlashPerDamage;
        }
    }
}

void SimpleHUD::HUDText(const std::string& message) {
    m_MessageColor = kWhite;
    m_PickupMessage = message;
}

void SimpleHUD::OnGui() {
    if (!ShowHUD) {
        return;
    }
    // The style is static and shared by all instances, so it is built once, on the first draw.
    if (!m_MessageStyle) {
        m_MessageStyle = GuiStyle::Label();
        m_MessageStyle->alignment = TextAnchor::MiddleCenter;
    }
    Gui& gui = Gui::Of(world());
    const float w = static_cast<float>(world().screen().width);
    const float h = static_cast<float>(world().screen().height);

    if (!m_PickupMessage.empty() && m_MessageColor.a > kVisible) {
        gui.SetColor(m_MessageColor);
        // On a 1600 by 900 screen the box is 1200 by 500 and centred at (800, 400), a little above
        // the middle.
        gui.Label({200, 150, w - 400, h - 400}, m_PickupMessage, *m_MessageStyle);
        gui.SetColor(kWhite);
    }
    if (DamageFlashTexture && m_DamageFlashColor.a > kVisible) {
        gui.SetColor(m_DamageFlashColor);
        gui.DrawTexture({0, 0, w, h}, DamageFlashTexture);
        gui.SetColor(kWhite);
    }
}

}  // namespace game
