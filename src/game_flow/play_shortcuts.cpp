/*
 * Each frame handles the full-screen keys, then the pad's button focus, then the report to the
 * page in a browser build, and last pausing or resuming. The first three also run in scenes
 * without an OnGameManager; the pause part needs one. TellPage keeps its last readings in members,
 * so it can spot changes from one frame to the next.
 */
#include "game_flow/play_shortcuts.h"

#include "game_flow/on_game_manager.h"
#include "game_flow/options_screen.h"

#include "combat/hit_notices.h"

#include "platform/core/world.h"
#include "platform/files/browser_page.h"
#include "platform/fps/player_event_hub.h"
#include "platform/ui/pad_navigator.h"

#include <algorithm>

using namespace engine;

namespace game {

namespace {

bool Shown(const Ref<GameObject>& panel) {
    return panel && panel->activeInHierarchy();
}

// The level is being played: its HUD shows and its rig is not paused.
bool LevelRuns(const OnGameManager& level) {
    return level.m_Player && !level.m_Player->Pause.Get() && Shown(level.m_OnGamePanel);
}

constexpr int kHullHitVibration = 60;  // milliseconds
constexpr int kKillVibration = 30;
constexpr float kVibrationGap = 0.15f;  // seconds between two, so a burst reads as hits

}  // namespace

void PlayShortcuts::Describe(Fields& f) {
    Behaviour::Describe(f);
    GUNNER_FIELD(f, navigator);
}

void PlayShortcuts::OnFrame() {
    const Input& in = input();
    const bool alt = in.GetKey(Key::LeftAlt);
    if ((in.GetKeyDown(Key::F11) || (alt && in.GetKeyDown(Key::Return))) &&
        OptionsScreen::instance) {
        OptionsScreen::instance->Toggle_Fullscreen();
    }
    OnGameManager* level = OnGameManager::instance.get();
    if (navigator) {
        navigator->SetEnabled(!level || !LevelRuns(*level));
    }
    if constexpr (kInBrowser) {
        // `runs` is true only when `level` is not null, which TellPage relies on to read the
        // player's health.
        TellPage(level, level && LevelRuns(*level));
    }
    if (!level) {
        return;
    }
    if (in.focusLost() && LevelRuns(*level)) {
        level->OnPressed_Pause();
    } else if (in.GetPadButtonDown(PadButton::Start)) {
        if (LevelRuns(*level)) {
            level->OnPressed_Pause();
        } else if (Shown(level->m_PausePanel) && !OptionsScreen::Showing()) {
            level->On_Resume();
        }
    }
}

void PlayShortcuts::TellPage(const OnGameManager* level, bool runs) {
    if (runs != toldRuns_) {
        toldRuns_ = runs;
        TellPageLevelRuns(runs);
    }
    // With -1 for no running level, a level's first frame is no hit: -1 to 100 is ignored, 100 to
    // 80 counts.
    const float health = runs ? level->m_Player->Health.Get() : -1;
    const HitNotices& notices = HitNotices::Of(world());
    const float killTime = notices.kills().empty() ? -1 : notices.kills().back().time;
    const bool hit = health >= 0 && lastHealth_ >= 0 && health < lastHealth_;
    const bool kill = runs && killTime > lastKillTime_;
    lastHealth_ = health;
    // The max keeps the newest time when the kill list empties, so an old kill is not counted
    // again. Both readings are stored whether or not vibration is wanted, so switching it on does
    // not shake for something past.
    lastKillTime_ = std::max(lastKillTime_, killTime);
    const bool wanted = OptionsScreen::instance && OptionsScreen::instance->options().vibration;
    const float now = clock().realtime();
    // A shake inside the gap is dropped, not delayed: after one at 10.0 s, a hit at 10.1 s passes
    // unfelt.
    if (wanted && (hit || kill) && now - lastVibration_ >= kVibrationGap) {
        lastVibration_ = now;
        Vibrate(hit ? kHullHitVibration : kKillVibration);
    }
}

}  // namespace game
