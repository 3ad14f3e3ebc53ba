/*
 * Gives both scene managers their common helpers for panels, player controls, sound, level buttons
 * and briefing texts. Handlers are reached by the names listed in DescribeMethods, and enabling or
 * disabling the manager switches the controls, with the radar part left to the derived class. The
 * helpers test each scene reference before use, so the same code also runs in a scene that has no
 * player rig. The mute flag lives in the global settings; the member here is a copy, refreshed by
 * MirrorMute.
 */
#include "game_flow/manager_base.h"

#include "game_flow/briefing_texts.h"
#include "game_flow/menu_panel.h"
#include "game_flow/options_screen.h"
#include "mission/global_setting_info.h"
#include "support/radar_system.h"

#include "platform/audio/audio_listener.h"
#include "platform/core/resources.h"
#include "platform/core/world.h"
#include "platform/fps/inventory.h"
#include "platform/fps/player_event_hub.h"
#include "platform/fps/rig_camera.h"
#include "platform/fps/rig_input.h"
#include "platform/path/touch_controller.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "platform/ui/texture_widget.h"

namespace game {

using namespace engine;

// The list is in level order from the start, with entry 0 belonging to level 1.
ManagerBase::ManagerBase() : texts(BriefingTexts()) {}

void ManagerBase::Describe(Fields& f) {
    Behaviour::Describe(f);
    GUNNER_FIELD(f, Wave);
    GUNNER_FIELD(f, Player);
    GUNNER_FIELD(f, currentWave);
    GUNNER_FIELD(f, currentWaveStartTime);
    GUNNER_FIELD(f, waveClearedTime);
    GUNNER_FIELD(f, bonusPoints);
    GUNNER_FIELD(f, waveCleared);
    GUNNER_FIELD(f, healthbarHat);
    GUNNER_FIELD(f, healthbarBG);
    GUNNER_FIELD(f, m_MainMenuPanel);
    GUNNER_FIELD(f, m_ShopPanel);
    GUNNER_FIELD(f, m_OnGamePanel);
    GUNNER_FIELD(f, m_ConfirmQuitPanel);
    GUNNER_FIELD(f, m_PausePanel);
    GUNNER_FIELD(f, m_QuitPanelObjects);
    GUNNER_FIELD(f, m_LabelAmmo);
    GUNNER_FIELD(f, m_ScreenImage);
    GUNNER_FIELD(f, m_LogoMark);
    GUNNER_FIELD(f, m_CompleteWavePanel);
    GUNNER_FIELD(f, m_FailedPanel);
    GUNNER_FIELD(f, m_NextPanel);
    GUNNER_FIELD(f, m_NextPanel2);
    GUNNER_FIELD(f, m_ReplayPanel);
    GUNNER_FIELD(f, m_StoryPanel);
    GUNNER_FIELD(f, m_Typist);
    GUNNER_FIELD(f, m_MainMenuImageName);
    GUNNER_FIELD(f, m_ShopPanelImagName);
    GUNNER_FIELD(f, urlMore);
    GUNNER_FIELD(f, urlRate);
    GUNNER_FIELD(f, m_TimePassed);
    GUNNER_FIELD(f, m_removedTAScript);
    GUNNER_FIELD(f, m_Player);
    GUNNER_FIELD(f, doingPlayButton);
    GUNNER_FIELD(f, inventory);
    GUNNER_FIELD(f, mute);
    GUNNER_FIELD(f, pause);
    GUNNER_FIELD(f, OnGoingCleard);
    GUNNER_FIELD(f, dead);
    GUNNER_FIELD(f, InventroyName);
    GUNNER_FIELD(f, AmmoIncluded);
    GUNNER_FIELD(f, m_radar);
    GUNNER_FIELD(f, tc);
    GUNNER_FIELD(f, m_Camera);
    GUNNER_FIELD(f, m_Inputer);
    GUNNER_FIELD(f, m_crosshair);
    GUNNER_FIELD(f, m_PlayerIsDisabled);
    GUNNER_FIELD(f, fxscale);
    GUNNER_FIELD(f, fyscale);
    GUNNER_FIELD(f, m_PlayerIsDead);
    GUNNER_FIELD(f, m_SoundButton);
    GUNNER_FIELD(f, m_SoundButton2);
    GUNNER_FIELD(f, levels);
    GUNNER_FIELD(f, texts);
    GUNNER_FIELD(f, healthLabel);
    GUNNER_FIELD(f, briefTitle);
    GUNNER_FIELD(f, briefTitle2);
    GUNNER_FIELD(f, briefLabel2);
    GUNNER_FIELD(f, ammo);
    GUNNER_FIELD(f, scoreLabels);
    GUNNER_FIELD(f, killLabels);
    GUNNER_FIELD(f, ammoLabels);
    GUNNER_FIELD(f, timeLabels);
    GUNNER_FIELD(f, levelLabels);
    GUNNER_FIELD(f, resultReaders);
    GUNNER_FIELD(f, totalEnemyCount);
    GUNNER_FIELD(f, enemiesCount);
    GUNNER_FIELD(f, elapsedTime);
    GUNNER_FIELD(f, TipLabel);
}

// The strings are what a handler is looked up by. A method can be renamed in C++ alone, but a
// changed string has to be changed wherever it is used as well.
void ManagerBase::DescribeMethods(MethodTable& m) {
    Behaviour::DescribeMethods(m);
    m.Add("OnPressed_Pause", &ManagerBase::OnPressed_Pause);
    m.Add("On_Resume", &ManagerBase::On_Resume);
    m.Add("OnPressed_Sound", &ManagerBase::OnPressed_Sound);
    m.Add("OnPressed_GameStart", &ManagerBase::OnPressed_GameStart);
    m.Add("WaveCome", &ManagerBase::WaveCome);
    m.Add("SupplyAmmo", &ManagerBase::SupplyAmmo);
    m.Add("replenishHealth", &ManagerBase::replenishHealth);
    m.Add("Eliminate", &ManagerBase::Eliminate);
    m.Add("OnAllWavesClear", &ManagerBase::OnAllWavesClear);
    m.Add("OnPressed_BackTo", &ManagerBase::OnPressed_BackTo);
    m.Add("OnPressed_Buy", &ManagerBase::OnPressed_Buy);
    m.Add("OnPressed_Replenish", &ManagerBase::OnPressed_Replenish);
    m.Add("On_Next", &ManagerBase::On_Next);
    m.Add("OnPressed_Next", &ManagerBase::OnPressed_Next);
    m.Add("OnPressed_Play", &ManagerBase::OnPressed_Play);
    m.Add("OnPressed_Quit", &ManagerBase::OnPressed_Quit);
    m.Add("OnPressed_ConfirmYes", &ManagerBase::OnPressed_ConfirmYes);
    m.Add("OnPressed_ConfirmNo", &ManagerBase::OnPressed_ConfirmNo);
    m.Add("OnPressed_More", &ManagerBase::OnPressed_More);
    m.Add("OnPressed_Rate", &ManagerBase::OnPressed_Rate);
    m.Add("On_SelectTilt", &ManagerBase::On_SelectTilt);
    m.Add("On_SelectSwipe", &ManagerBase::On_SelectSwipe);
    m.Add("On_Level1", &ManagerBase::On_Level1);
    m.Add("On_Level2", &ManagerBase::On_Level2);
    m.Add("On_Level3", &ManagerBase::On_Level3);
    m.Add("On_Level4", &ManagerBase::On_Level4);
    m.Add("On_Level5", &ManagerBase::On_Level5);
    // This entry and those below point to virtual methods, so a call through them runs the derived
    // manager's version and the derived class need not add them again.
    m.Add("On_PlayToStory", &ManagerBase::On_PlayToStory);
    m.Add("OnPressed_BackToMainMenuFromShop", &ManagerBase::OnPressed_BackToMainMenuFromShop);
    m.Add("On_Replay", &ManagerBase::On_Replay);
    m.Add("On_Start", &ManagerBase::On_Start);
    m.Add("OnFromSelectToBrief", &ManagerBase::OnFromSelectToBrief);
}

// --- panels and controls ----------------------------------------------------------------------

bool ManagerBase::BackPressed() const {
    const Input& in = input();
    // Both tests are for the moment of going down, so holding the key steps back once. While an
    // options screen or menu panel shows, the press is left to it; otherwise one press would also
    // move the screen behind.
    return (in.GetKeyDown(Key::Escape) || in.GetPadButtonDown(PadButton::B)) &&
           !OptionsScreen::Showing() && !MenuPanel::AnyShowing();
}

// An unset panel is passed over, which lets callers list panels that a given scene may not have.
void ManagerBase::Open(const Ref<GameObject>& panel) {
    if (panel) {
        panel->SetActive(true);
    }
}

void ManagerBase::Close(const Ref<GameObject>& panel) {
    if (panel) {
        panel->SetActive(false);
    }
}

// Also runs from OnDisable. Each part of the rig is tested on its own, so a scene with only some
// of them switches off those it has.
void ManagerBase::DisableControls() {
    if (m_radar) {
        // The test above is the one SwitchRadar relies on, as the menu's version uses m_radar
        // directly.
        SwitchRadar(false);
    }
    if (tc) {
        tc->SetEnabled(false);
    }
    if (m_Camera) {
        m_Camera->SetEnabled(false);
    }
    if (m_Inputer) {
        // The input component itself stays enabled and only its gameplay input is shut off, unlike
        // the touch controller and the camera.
        m_Inputer->AllowGameplayInput = false;
    }
    // Set even when no part of the rig was found, so the flag tells what was asked for and not
    // what was switched.
    m_PlayerIsDisabled = true;
}

// The exact reverse of DisableControls; a part added to one must be added to the other, or it
// stays off after the first disable. Also runs from OnEnable.
void ManagerBase::EnableControls() {
    if (m_radar) {
        SwitchRadar(true);
    }
    if (tc) {
        tc->SetEnabled(true);
    }
    if (m_Camera) {
        m_Camera->SetEnabled(true);
    }
    if (m_Inputer) {
        m_Inputer->AllowGameplayInput = true;
    }
    m_PlayerIsDisabled = false;
}

void ManagerBase::LockLevelButtons(int savedLevel) {
    // Goes down from the fifth button and stops at the first open level. With a saved level of 2
    // it disables indices 4, 3 and 2, that is levels 5, 4 and 3. A saved level of 0 disables all
    // five, one of 5 or more none. Buttons below the stop are left as they are, so this locks but
    // does not unlock.
    for (int k = 4; k >= 0; --k) {
        if (k < savedLevel) {
            break;
        }
        const auto index = static_cast<std::size_t>(k);
        // The scene may list fewer than five buttons or leave gaps; those are skipped.
        if (index < levels.size() && levels[index]) {
            levels[index]->SetState(ButtonState::Disabled, false);
        }
    }
}

void ManagerBase::ShowMuted(const Ref<Button>& button, bool muted) {
    if (button) {
        // The Pressed look stands for muted.
        button->SetState(muted ? ButtonState::Pressed : ButtonState::Normal, true);
    }
    // Set even when there is no button. The volume is either 0 or 1, so a master volume in between
    // set elsewhere is lost at the next call.
    AudioListener::SetMasterVolume(world(), muted ? 0.0f : 1.0f);
}

void ManagerBase::MirrorMute(bool bothButtons) {
    // Overwrites the member each time, so muting has to go through the global flag; a change to
    // mute alone is undone here.
    mute = GlobalSettingInfo::Mute();
    if (bothButtons) {
        ShowMuted(m_SoundButton, mute);
    }
    // With both buttons the volume is set twice, to the same value.
    ShowMuted(m_SoundButton2, mute);
}

void ManagerBase::ShowBackground(const std::string& textureName) {
    if (m_ScreenImage) {
        m_ScreenImage->SetTexture(world().resources().Find<Texture>(textureName));
    }
}

void ManagerBase::ClearBackground() {
    if (m_ScreenImage) {
        m_ScreenImage->Clear();
    }
}

const std::string& ManagerBase::BriefingText(int level) const {
    // Static because a reference is returned: a plain local would be gone by the time the caller
    // reads it.
    static const std::string none;
    // Levels count from 1 and the list from 0, so level 3 reads entry 2. With five texts, levels 0
    // and 6 both get the first one, and an empty list gives the empty string.
    if (level >= 1 && level <= static_cast<int>(texts.size())) {
        return texts[static_cast<std::size_t>(level - 1)];
    }
    return texts.empty() ? none : texts.front();
}

void ManagerBase::ComputeScreenScale() {
    // The two factors are separate and differ when the screen has another shape: 1280 x 720 gives
    // 1.6 across and 1.5 down. The casts come before the division, which would otherwise drop the
    // fraction.
    fxscale = static_cast<float>(world().screen().width) / 800.0f;
    fyscale = static_cast<float>(world().screen().height) / 480.0f;
}

void ManagerBase::SetTypistText(const std::string& text) {
    // Without m_Typist, or without a label under it, the text is dropped silently.
    if (Label* label = m_Typist ? m_Typist->GetComponentInChildren<Label>(true) : nullptr) {
        label->text = text;
    }
}

// The level select is not among these panels, so a caller that leaves it has to close m_ShopPanel
// itself.
void ManagerBase::CloseStoryScreens() {
    Close(m_MainMenuPanel);
    Close(m_StoryPanel);
    Close(m_NextPanel);
    Close(m_NextPanel2);
    Close(m_Typist);
}

}  // namespace game
