/*
 * Runs a level from its start to its clear or failure. OnStart binds the player's event hub and
 * resets the time scale, the pause and the enemy counter; OnFrame then refreshes the HUD, counts
 * enemies and starts OneWaveClear or OnFailed, each behind a flag so that it does not start again
 * on the next frame. The panel handlers move between scenes by index, where 0 is the menu and a
 * level's index is its number.
 */
#include "game_flow/on_game_manager.h"

#include "game_flow/enemy_spawner.h"
#include "mission/global_setting_info.h"
#include "support/radar_system.h"

#include "platform/base/log.h"
#include "platform/core/scene_loader.h"
#include "platform/core/world.h"
#include "platform/fps/player_event_hub.h"
#include "platform/fps/time_utility.h"
#include "platform/ui/label.h"
#include "platform/ui/slider.h"

namespace game {

using namespace engine;

void OnGameManager::Describe(Fields& f) {
    ManagerBase::Describe(f);
    GUNNER_FIELD(f, healthbar);
    f("counterEnabled", counter.enabled);
    f("counterCount", counter.count);
    GUNNER_FIELD(f, endless);
}

void OnGameManager::OnCreate() {
    instance = this;
    Publish(Scene::Level);
    ReadLinkSettings();
}

void OnGameManager::OnStart() {
    ComputeScreenScale();
    // The tag search is only a fallback; a player already assigned is kept.
    if (!Player) {
        Player = world().FindWithTag("Player");
    }
    m_Player = nullptr;
    if (instance && instance->Player) {
        m_Player = instance->Player->GetComponent<PlayerEventHub>();
    }
    // The scene goes on without a rig: later uses test m_Player, and OnFrame then takes the health
    // as 100.
    if (!m_Player) {
        Log::Error("The level has no player rig tagged \"Player\" with an event hub");
    }
    TimeUtility::SetTimeScale(world(), 1);
    if (m_Player) {
        m_Player->Pause.Set(false);
    }
    // Starts disabled at 0, so no clear can be detected before the spawner has finished.
    counter = Counter();
    currentWaveStartTime = gameTime();
    OnGoingCleard = false;
    if (m_Player) {
        m_Player->SetWeaponByName.Try(InventroyName);
        if (AmmoIncluded >= 1) {
            m_Player->AddAmmo.Try(InventroyName, AmmoIncluded);
        }
    }
}

void OnGameManager::OnFrame() {
    if (BackPressed()) {
        OnPressed_Pause();
    }
    MirrorMute(false);
    LockLevelButtons(GlobalSettingInfo::Level());
    // Leaves before the HUD, the counting and the failure test. The mute state and level buttons
    // above are still kept current.
    if (pause || (currentWave > 5 && !endless)) {
        return;
    }
    const float h = m_Player ? m_Player->Health.Get() : 100.0f;
    if (healthbar) {
        // Health runs to 100 and the bar to 1, so 45 shows as 0.45.
        healthbar->value = h / 100.0f;
    }
    if (m_LabelAmmo) {
        m_LabelAmmo->text = std::to_string(m_Player ? m_Player->CurrentWeaponAmmoCount.Get() : 0);
    }
    if (world().keyBindings().Pressed(input(), Action::Pause)) {
        OnPressed_Pause();
    }
    // Counting waits until the spawner is switched off; before that, a moment with no enemies
    // would pass for a cleared level.
    if (EnemySpawner::instance && !EnemySpawner::instance->Enabled && !counter.enabled) {
        counter.enabled = true;
        counter.count = world().CountWithTag("Enemy");
        // The total is only raised, never lowered: a preset of 10 stays when 8 are found and
        // becomes 12 when 12 are.
        if (totalEnemyCount < counter.count) {
            totalEnemyCount = counter.count;
        }
    }
    if (counter.enabled) {
        counter.count = world().CountWithTag("Enemy");
    }
    enemiesCount = counter.count;
    if (counter.enabled && counter.count == 0 && !OnGoingCleard && !endless) {
        OnGoingCleard = true;
        StartSequence(OneWaveClear());
    }
    const float healthNow = m_Player ? m_Player->Health.Get() : 100.0f;
    // Running dry loses the level only where `ammo` is set; elsewhere health alone decides.
    const bool outOfAmmo = ammo && m_Player && m_Player->CurrentWeaponAmmoCount.Get() <= 0;
    if ((healthNow <= 0 || outOfAmmo) && !dead) {
        dead = true;
        ammo = false;
        StartSequence(OnFailed());
    }
}

void OnGameManager::SwitchRadar(bool on) {
    m_radar->Show = on;
}

void OnGameManager::On_PlayToStory() {
    CloseStoryScreens();
    Open(m_ShopPanel);
    Open(m_LogoMark);
    LockLevelButtons(GlobalSettingInfo::Level());
}

void OnGameManager::OnPressed_BackToMainMenuFromShop() {
    world().scenes().Request(0);
}

void OnGameManager::On_Replay() {
    GlobalSettingInfo::UserSelected(currentWave);
    world().scenes().Request(currentWave);
}

void OnGameManager::On_Start() {
    GlobalSettingInfo::IsPlaying(true);
    Log::Info(std::to_string(currentWave));
    // After the last level there is no next scene: go back to the menu instead.
    const int next = currentWave + 1;
    // With six scenes, wave 4 asks for scene 5, while wave 5 would need scene 6 and gets 0.
    world().scenes().Request(next < world().scenes().sceneCount() ? next : 0);
}

void OnGameManager::OnFromSelectToBrief() {
    Log::Info(std::to_string(currentWave));
    Close(m_NextPanel);
    Close(m_ShopPanel);
    Open(m_StoryPanel);
    Open(m_Typist);
    // Levels 1 to 5 put their name before the briefing, as in "Level3"; another number shows the
    // first briefing without a name.
    SetTypistText(currentWave >= 1 && currentWave <= 5
                      ? "Level" + std::to_string(currentWave) + BriefingText(currentWave)
                      : BriefingText(1));
}

}  // namespace game
