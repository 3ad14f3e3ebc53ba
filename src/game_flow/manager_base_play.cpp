/*
 * Pauses and resumes a level, starts its waves, hands out supplies and toggles the sound. Pausing
 * sets the hub's Pause and swaps the game panel for the pause panel; resuming and starting a level
 * both run WaitOnGame, which clears the menus after a short delay and gives the controls back.
 * WaveCome stamps the start time from which the result sequences measure the level.
 */
#include "game_flow/manager_base.h"

#include "combat/enemy_health_bar.h"
#include "mission/global_setting_info.h"

#include "platform/core/world.h"
#include "platform/fps/player_event_hub.h"
#include "platform/path/path_mover.h"

namespace game {

using namespace engine;

// Pause, sound, the waves and the supplies of a level.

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
    // An ended level refuses to resume unless the pause panel is still up, so a pause can be left
    // but a result panel cannot be dismissed this way.
    const bool pausePanelUp = m_PausePanel && m_PausePanel->activeInHierarchy();
    if (!m_Player || (!pausePanelUp && (OnGoingCleard || m_PlayerIsDead))) {
        return;  // nothing paused, or a result panel that resuming must not take away
    }
    m_Player->Pause.Set(false);
    StartSequence(WaitOnGame(0.1f));
}

// Closes each screen that can lead into play, so resuming, starting and going on to the next level
// can share this one sequence.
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
    // Waves count from 1, so wave 1 is Wave[0]. A number out of range or an empty entry leaves
    // `root` null; the start time and waveCleared are still reset below.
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
        // A health bar the aircraft already carries is switched on, so that it does not get a
        // second one.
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
    // InventroyName is a member and keeps this last name after the call.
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

}  // namespace game
