/*
 * Adds the behaviours of the game flow to the one shared component registry, each type paired with
 * the name by which it can be looked up. It covers the managers and spawner as well as the
 * screens, panels and play aids, and creates none of them.
 */
#include "game_flow/game_flow_components.h"

#include "game_flow/aids_look.h"
#include "game_flow/aim_assist.h"
#include "game_flow/briefing_countdown.h"
#include "game_flow/campaign_end.h"
#include "game_flow/control_mode_marks.h"
#include "game_flow/difficulty_effects.h"
#include "game_flow/enemy_spawner.h"
#include "game_flow/game_manager.h"
#include "game_flow/loading_screen.h"
#include "game_flow/medal_shelf.h"
#include "game_flow/on_game_manager.h"
#include "game_flow/options_opener.h"
#include "game_flow/options_screen.h"
#include "game_flow/panel_opener.h"
#include "game_flow/play_shortcuts.h"
#include "game_flow/records_panel.h"
#include "game_flow/result_notes.h"
#include "game_flow/sink_on_defeat.h"
#include "game_flow/survival_director.h"
#include "game_flow/survival_panel.h"

#include "platform/core/component_type.h"

namespace game {

void RegisterGameFlowComponents() {
    auto& registry = engine::ComponentRegistry::Instance();
    // The spawner and the two managers are also added, under the same names, by
    // RegisterGameComponents.
    registry.Add<EnemySpawner>("EnemySpawner");
    registry.Add<GameManager>("GameManager");
    registry.Add<LoadingScreen>("LoadingScreen");
    registry.Add<BriefingCountdown>("BriefingCountdown");
    registry.Add<OnGameManager>("OnGameManager");
    // The compiler does not check a name against its type, so a misspelt string builds and shows
    // only when the name is looked up. A new behaviour needs both its include and its line here.
    registry.Add<OptionsScreen>("OptionsScreen");
    registry.Add<OptionsOpener>("OptionsOpener");
    registry.Add<PlayShortcuts>("PlayShortcuts");
    registry.Add<CampaignEnd>("CampaignEnd");
    registry.Add<ControlModeMarks>("ControlModeMarks");
    registry.Add<SinkOnDefeat>("SinkOnDefeat");
    registry.Add<DifficultyEffects>("DifficultyEffects");
    registry.Add<ResultNotes>("ResultNotes");
    registry.Add<MedalShelf>("MedalShelf");
    registry.Add<SurvivalDirector>("SurvivalDirector");
    registry.Add<SurvivalPanel>("SurvivalPanel");
    registry.Add<PanelOpener>("PanelOpener");
    registry.Add<RecordsPanel>("RecordsPanel");
    registry.Add<AimAssist>("AimAssist");
    registry.Add<AidsLook>("AidsLook");
}

}  // namespace game
