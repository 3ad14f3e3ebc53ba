#include "game_flow/manager_base.h"
#include "game_flow/options_screen.h"

#include "combat/enemy_health_bar.h"
#include "game_flow/briefing_texts.h"
#include "game_flow/options_screen.h"
#include "mission/global_setting_info.h"
#include "support/radar_system.h"
#include "support/score_manager.h"

#include "platform/audio/audio_listener.h"
#include "platform/core/log.h"
#include "platform/core/resources.h"
#include "platform/core/url_opener.h"
#include "platform/core/world.h"
#include "platform/fps/inventory.h"
#include "platform/fps/player_event_hub.h"
#include "platform/fps/rig_camera.h"
#include "platform/fps/rig_input.h"
#include "platform/fps/time_utility.h"
#include "platform/path/path_mover.h"
#include "platform/path/touch_controller.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "platform/ui/texture_widget.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace game {

using namespace engine;

namespace {

void SetText(const Ref<Label>& label, const std::string& text) {
    if (label) {
        label->text = text;
    }
}

void SetTextAll(const std::vector<Ref<Label>>& labels, std::size_t index, const std::string& text) {
    if (index < labels.size()) {
        SetText(labels[index], text);
    }
}

}  // namespace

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
    GUNNER_FIELD(f, totalEnemyCount);
    GUNNER_FIELD(f, enemiesCount);
    GUNNER_FIELD(f, elapsedTime);
    GUNNER_FIELD(f, TipLabel);
}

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
    m.Add("On_PlayToStory", &ManagerBase::On_PlayToStory);
    m.Add("OnPressed_BackToMainMenuFromShop", &ManagerBase::OnPressed_BackToMainMenuFromShop);
    m.Add("On_Replay", &ManagerBase::On_Replay);
    m.Add("On_Start", &ManagerBase::On_Start);
    m.Add("OnFromSelectToBrief", &ManagerBase::OnFromSelectToBrief);
}

// --- panels and controls ----------------------------------------------------------------------

bool ManagerBase::BackPressed() const {
    const Input& in = input();
    return (in.GetKeyDown(Key::Escape) || in.GetPadButtonDown(PadButton::B)) &&
           !OptionsScreen::Showing();
}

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

void ManagerBase::DisableControls() {
    if (m_radar) {
        SwitchRadar(false);
    }
    if (tc) {
        tc->SetEnabled(false);
    }
    if (m_Camera) {
        m_Camera->SetEnabled(false);
    }
    if (m_Inputer) {
        m_Inputer->AllowGameplayInput = false;
    }
    m_PlayerIsDisabled = true;
}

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
    for (int k = 4; k >= 0; --k) {
        if (k < savedLevel) {
            break;
        }
        const auto index = static_cast<std::size_t>(k);
        if (index < levels.size() && levels[index]) {
            levels[index]->SetState(ButtonState::Disabled, false);
        }
    }
}

void ManagerBase::ShowMuted(const Ref<Button>& button, bool muted) {
    if (button) {
        button->SetState(muted ? ButtonState::Pressed : ButtonState::Normal, true);
    }
    AudioListener::SetMasterVolume(world(), muted ? 0.0f : 1.0f);
}

void ManagerBase::MirrorMute(bool bothButtons) {
    mute = GlobalSettingInfo::Mute();
    if (bothButtons) {
        ShowMuted(m_SoundButton, mute);
    }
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
    static const std::string none;
    if (level >= 1 && level <= static_cast<int>(texts.size())) {
        return texts[static_cast<std::size_t>(level - 1)];
    }
    return texts.empty() ? none : texts.front();
}

void ManagerBase::ComputeScreenScale() {
    fxscale = static_cast<float>(world().screen().width) / 800.0f;
    fyscale = static_cast<float>(world().screen().height) / 480.0f;
}

void ManagerBase::SetTypistText(const std::string& text) {
    if (Label* label = m_Typist ? m_Typist->GetComponentInChildren<Label>(true) : nullptr) {
        label->text = text;
    }
}

void ManagerBase::CloseStoryScreens() {
    Close(m_MainMenuPanel);
    Close(m_StoryPanel);
    Close(m_NextPanel);
    Close(m_NextPanel2);
    Close(m_Typist);
}

// --- pause, sound, waves, supplies ----------------------------------------------------------

void ManagerBase::OnPressed_Pause() {
    if (!m_Player) {
        return;  // nothing to pause without a rig (the menu scene)
    }
    if (OnGoingCleard || m_PlayerIsDead) {
        return;  // the level is over: its result panel and stopped time stay as they are
    }
    m_Player->Pause.Set(true);
    if (!m_PlayerIsDisabled) {
        DisableControls();
    }
    Close(m_OnGamePanel);
    Open(m_LogoMark);
    Open(m_PausePanel);
}

void ManagerBase::On_Resume() {
    const bool pausePanelUp = m_PausePanel && m_PausePanel->activeInHierarchy();
    if (!m_Player || (!pausePanelUp && (OnGoingCleard || m_PlayerIsDead))) {
        return;  // nothing paused, or a result panel that resuming must not take away
    }
    m_Player->Pause.Set(false);
    StartSequence(WaitOnGame(0.1f));
}

Sequence ManagerBase::WaitOnGame(float t) {
    co_await Wait(t);
    ClearBackground();
    Close(m_LogoMark);
    Close(m_ShopPanel);
    Close(m_PausePanel);
    Close(m_NextPanel);
    Close(m_MainMenuPanel);
    Close(m_NextPanel2);
    Close(m_Typist);
    Open(m_OnGamePanel);
    EnableControls();
}

void ManagerBase::OnPressed_Sound() {
    const bool m = !GlobalSettingInfo::Mute();
    mute = m;
    GlobalSettingInfo::Mute(m);
    ShowMuted(m_SoundButton, m);
}

void ManagerBase::WaveCome(int n) {
    GameObject* root = nullptr;
    if (n >= 1 && n <= static_cast<int>(Wave.size()) && Wave[static_cast<std::size_t>(n - 1)]) {
        root = Wave[static_cast<std::size_t>(n - 1)].get();
        root->SetActive(true);
    }
    currentWaveStartTime = gameTime();
    waveCleared = false;
    if (!root) {
        return;
    }
    for (PathMover* mover : root->GetComponentsInChildren<PathMover>()) {
        if (!mover->isActiveAndEnabled()) {
            continue;
        }
        GameObject& aircraft = mover->object();
        if (auto* bar = aircraft.GetComponent<enemyHealthBar>()) {
            bar->SetEnabled(true);
        } else {
            aircraft.AddComponent<enemyHealthBar>();
        }
    }
}

void ManagerBase::OnPressed_GameStart() {
    if (!m_Player) {
        return;
    }
    WaveCome(currentWave);
    OnGoingCleard = false;
    StartSequence(WaitOnGame(0.5f));
    m_Player->Pause.Set(false);
}

void ManagerBase::SupplyAmmo() {
    if (!m_Player) {
        return;
    }
    InventroyName = "3Machinegun";
    m_Player->AddAmmo.Try(InventroyName, AmmoIncluded);
    InventroyName = "4Gatlinggun";
    m_Player->AddAmmo.Try(InventroyName, AmmoIncluded);
}

void ManagerBase::replenishHealth() {
    if (m_Player) {
        m_Player->Health.Set(100);
    }
}

void ManagerBase::Eliminate() {
    Close(TipLabel);
}

// --- the result sequences ------------------------------------------------------------------

float ManagerBase::CurrentScore() const {
    return ScoreManager::instance ? ScoreManager::instance->currentPoints
                                  : GlobalSettingInfo::points;
}

void ManagerBase::FillResultLabels() {
    const int kills = totalEnemyCount - enemiesCount;
    const int ammoLeft = m_Player ? m_Player->CurrentWeaponAmmoCount.Get() : 0;
    const int seconds = static_cast<int>(elapsedTime);  // the fraction is cut off
    for (std::size_t i = 0; i < 2; ++i) {
        SetTextAll(ammoLabels, i, "Ammo: " + std::to_string(ammoLeft));
        SetTextAll(scoreLabels, i, "Score: " + FormatGeneral(CurrentScore()));
        SetTextAll(killLabels, i, "Kills: " + std::to_string(kills));
        SetTextAll(timeLabels, i, "Time: " + std::to_string(seconds) + " s");
        SetTextAll(levelLabels, i, "Level " + std::to_string(currentWave));
    }
}

Sequence ManagerBase::OneWaveClear() {
    waveClearedTime = gameTime();
    elapsedTime = waveClearedTime - currentWaveStartTime;
    waveClearedTime = 0;
    co_await Wait(1.0f);
    DisableControls();
    if (m_CompleteWavePanel) {
        Open(m_CompleteWavePanel);
        co_await Wait(2.0f);
        Close(m_CompleteWavePanel);
        co_await Wait(2.0f);
    } else {
        co_await Wait(2.0f);
    }
    Open(m_LogoMark);
    Open(m_NextPanel);
    Close(m_OnGamePanel);
    FillResultLabels();
    GlobalSettingInfo::kills += totalEnemyCount - enemiesCount;
    if (currentWave >= GlobalSettingInfo::Level()) {
        GlobalSettingInfo::Level(currentWave + 1);
    }
}

Sequence ManagerBase::OnFailed() {
    m_PlayerIsDead = true;
    elapsedTime = gameTime() - currentWaveStartTime;
    co_await Wait(1.0f);
    DisableControls();
    if (m_FailedPanel) {
        Open(m_FailedPanel);
        co_await Wait(2.0f);
        Close(m_FailedPanel);
        co_await Wait(2.0f);
    } else {
        co_await Wait(2.0f);
    }
    TimeUtility::SetTimeScale(world(), 1);
    if (m_Player) {
        m_Player->HUDDamageFlash.Send(0.0f);
        m_Player->Pause.Set(true);
    }
    Open(m_ReplayPanel);
    Close(m_OnGamePanel);
    FillResultLabels();
    Open(m_LogoMark);
}

void ManagerBase::On_Next() {
    currentWave = currentWave + 1;
    if (currentWave > 5) {
        return;
    }
    Close(m_NextPanel);
    Open(m_NextPanel2);
    Open(m_Typist);
    SetText(briefLabel2, BriefingText(currentWave));
    if (briefTitle2) {
        const int shown = currentWave >= 1 && currentWave <= 5 ? currentWave : 1;
        briefTitle2->spriteName = "Level" + std::to_string(shown);
    }
}

void ManagerBase::OnPressed_Next() {
    if (!m_Player) {
        return;
    }
    m_Player->Health.Set(100);
    SetText(healthLabel, "100");
    AmmoIncluded = 1000;
    m_Player->AddAmmo.Try("4Gatlinggun", AmmoIncluded);
    WaveCome(currentWave);
    OnGoingCleard = false;
    StartSequence(WaitOnGame(0.3f));
    if (m_Player->Pause.Get()) {
        m_Player->Pause.Set(false);
    }
}

// --- menu screens, links, level choice ------------------------------------------------------

void ManagerBase::OnPressed_Play() {
    Close(m_MainMenuPanel);
    Open(m_LogoMark);
    if (!m_PlayerIsDisabled) {
        DisableControls();
    }
    ShowBackground(m_ShopPanelImagName);
    Open(m_ShopPanel);
}

void ManagerBase::OnPressed_Quit() {
    Close(m_MainMenuPanel);
    Open(m_LogoMark);
    Open(m_ConfirmQuitPanel);
}

void ManagerBase::OnPressed_ConfirmYes() {
    world().RequestQuit();
}

void ManagerBase::OnPressed_ConfirmNo() {
    Close(m_ConfirmQuitPanel);
    Close(m_LogoMark);
    Open(m_MainMenuPanel);
}

void ManagerBase::ReadLinkSettings(std::string* privacy) {
    const auto file = world().resources().Locate("scenes", "links.json");
    if (file.empty()) {
        return;
    }
    std::ifstream in(file);
    const auto links = nlohmann::json::parse(in, nullptr, false);
    if (!links.is_object()) {
        return;
    }
    auto fill = [&](std::string& value, const char* key) {
        if (value.empty() && links.contains(key) && links[key].is_string()) {
            value = links[key].get<std::string>();
        }
    };
    fill(urlMore, "urlMore");
    fill(urlRate, "urlRate");
    if (privacy) {
        fill(*privacy, "privacyUrl");
    }
}

void ManagerBase::OnPressed_More() {
    UrlOpener::Open(urlMore);
}

void ManagerBase::OnPressed_Rate() {
    UrlOpener::Open(urlRate);
}

void ManagerBase::On_SelectTilt() {
    GlobalSettingInfo::Sensor(SensorType::Tilt);
}

void ManagerBase::On_SelectSwipe() {
    GlobalSettingInfo::Sensor(SensorType::Swipe);
}

void ManagerBase::On_Level1() {
    currentWave = 1;
    GlobalSettingInfo::UserSelected(1);
    OnFromSelectToBrief();
}

void ManagerBase::ChooseLockedLevel(int level) {
    if (GlobalSettingInfo::currentWave > level - 1) {
        currentWave = level;
        GlobalSettingInfo::UserSelected(level);
        OnFromSelectToBrief();
    }
}

}  // namespace game
