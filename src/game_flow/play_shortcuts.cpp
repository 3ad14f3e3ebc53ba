#include "game_flow/play_shortcuts.h"

#include "game_flow/on_game_manager.h"
#include "game_flow/options_screen.h"

#include "platform/core/world.h"
#include "platform/fps/player_event_hub.h"
#include "platform/ui/pad_navigator.h"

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

}  // namespace game
