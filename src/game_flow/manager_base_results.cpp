/*
 * Runs the end of a level and the step to the next one. OneWaveClear and OnFailed are timed
 * sequences: they take the elapsed time, wait, switch the controls off, show a passing panel if
 * the scene has one, then open the result panel and fill its labels. After a clear, On_Next raises
 * currentWave and shows the next briefing, and OnPressed_Next refills health and ammunition and
 * starts that wave.
 */
#include "game_flow/manager_base.h"

#include "mission/global_setting_info.h"
#include "support/score_manager.h"

#include "platform/core/world.h"
#include "platform/fps/player_event_hub.h"
#include "platform/fps/time_utility.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"

namespace game {

using namespace engine;

namespace {

void SetText(const Ref<Label>& label, const std::string& text) {
    if (label) {
        label->text = text;
    }
}

// An index past the end is ignored, so a scene may list fewer labels than FillResultLabels asks
// for.
void SetTextAll(const std::vector<Ref<Label>>& labels, std::size_t index, const std::string& text) {
    if (index < labels.size()) {
        SetText(labels[index], text);
    }
}

}  // namespace

// The result screens: a level cleared or failed, and on to the next level.

float ManagerBase::CurrentScore() const {
    // Without a ScoreManager the points stored in GlobalSettingInfo stand in.
    return ScoreManager::instance ? ScoreManager::instance->currentPoints
                                  : GlobalSettingInfo::points;
}

void ManagerBase::FillResultLabels() {
    // With 12 enemies in total and 3 still counted, this gives 9 kills.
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
    // Sent after the labels are written, so a reader finds elapsedTime and the texts already in
    // place.
    for (const Ref<GameObject>& reader : resultReaders) {
        if (reader) {
            reader->SendMessage("OnResultShown");
        }
    }
}

Sequence ManagerBase::OneWaveClear() {
    waveClearedTime = gameTime();
    // Measured before the first wait, so the 3 seconds of waiting, or 5 with the panel, do not
    // count towards the level's time.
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
    // The unlocked level only ever rises here: clearing level 2 while Level() is 2 stores 3, but
    // replaying it while Level() is 4 changes nothing.
    if (currentWave >= GlobalSettingInfo::Level()) {
        GlobalSettingInfo::Level(currentWave + 1);
    }
}

Sequence ManagerBase::OnFailed() {
    // Raised before the first wait, so OnPressed_Pause already refuses while the failure plays
    // out.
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
    // currentWave has been raised by now: from 5 it becomes 6, and the panels stay as they are.
    if (currentWave > 5) {
        return;
    }
    Close(m_NextPanel);
    Open(m_NextPanel2);
    Open(m_Typist);
    SetText(briefLabel2, BriefingText(currentWave));
    if (briefTitle2) {
        // Levels 1 to 5 pick the sprites "Level1" to "Level5"; another number falls back to
        // "Level1".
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

}  // namespace game
