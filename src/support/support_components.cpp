/*
 * Ties the support behaviours to the names that scene files use for them. There is one function
 * and no state of its own: it fills the engine's shared registry, which must happen before a scene
 * naming one of these behaviours is loaded.
 */
#include "support/support_components.h"
#include "support/clear_of_radar.h"

#include "support/ai_turret.h"
#include "support/chopper_ai_turret.h"
#include "support/enemies_left.h"
#include "support/flighter_ai_turret.h"
#include "support/friendly_aircraft.h"
#include "support/gui_scale.h"
#include "support/gun_sound.h"
#include "support/hit_indicator.h"
#include "support/hull_gauge.h"
#include "support/music_track.h"
#include "support/player_manager.h"
#include "support/radar_legend.h"
#include "support/radar_system.h"
#include "support/score_manager.h"
#include "support/simple_ai_turret.h"
#include "support/simple_hud.h"
#include "support/sound_controller.h"
#include "support/spin_muzzle.h"
#include "support/target_markers.h"
#include "support/weapon_panel.h"

#include "platform/core/component_type.h"

namespace game {

void RegisterSupportComponents() {
    // The string is what a scene file holds, so changing one breaks the scenes that use it, even
    // where the class itself is only renamed. A new behaviour needs its header included above,
    // since the template takes the class itself, and a line here.
    auto& registry = engine::ComponentRegistry::Instance();
    registry.Add<AITurret>("AITurret");
    registry.Add<ChopperAITurret>("ChopperAITurret");
    registry.Add<EnemiesLeft>("EnemiesLeft");
    registry.Add<FlighterAITurret>("FlighterAITurret");
    registry.Add<FriendlyAircraft>("FriendlyAircraft");
    registry.Add<GuiScale>("GuiScale");
    registry.Add<GunSound>("GunSound");
    registry.Add<HitIndicator>("HitIndicator");
    registry.Add<HullGauge>("HullGauge");
    registry.Add<MusicTrack>("MusicTrack");
    registry.Add<PlayerManager>("PlayerManager");
    registry.Add<RadarLegend>("RadarLegend");
    registry.Add<RadarSystem>("RadarSystem");
    registry.Add<ClearOfRadar>("ClearOfRadar");
    registry.Add<ScoreManager>("ScoreManager");
    registry.Add<SimpleAITurret>("SimpleAITurret");
    registry.Add<SimpleHUD>("SimpleHUD");
    registry.Add<SoundController>("SoundController");
    registry.Add<SpinMuzzle>("SpinMuzzle");
    registry.Add<TargetMarkers>("TargetMarkers");
    registry.Add<WeaponPanel>("WeaponPanel");
}

}  // namespace game
