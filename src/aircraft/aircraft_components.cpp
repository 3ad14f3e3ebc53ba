/*
 * Fills the shared component registry with the aircraft behaviours, pairing each C++ type with the
 * text key that scene files use for it. A new aircraft behaviour needs its header included above
 * and its own entry in the function.
 */
#include "aircraft/aircraft_components.h"

#include "aircraft/ai_bomber.h"
#include "aircraft/ai_chopper.h"
#include "aircraft/ai_fligther.h"
#include "aircraft/battle_center.h"
#include "aircraft/bomber.h"
#include "aircraft/deadforward.h"
#include "aircraft/dont_spin.h"
#include "aircraft/droper_torpedo.h"
#include "aircraft/enemy_air.h"
#include "aircraft/patrol_move_controller.h"
#include "aircraft/patrol_point.h"
#include "aircraft/patrol_route.h"
#include "aircraft/patrol_search.h"
#include "aircraft/plane_ai.h"
#include "aircraft/plane_player.h"
#include "aircraft/spawner.h"
#include "aircraft/spin_rotors.h"

#include "platform/core/component_type.h"

namespace game {

void RegisterAircraftComponents() {
    auto& registry = engine::ComponentRegistry::Instance();
    // The keys are plain strings, independent of the C++ names: renaming a class does not change
    // its key, and changing a key breaks scenes that still use the old one. The base pilot is
    // registered too, although it has no frame step of its own.
    registry.Add<EnemyAir>("EnemyAir");
    registry.Add<AI_Fligther>("AI_Fligther");
    registry.Add<AI_Chopper>("AI_Chopper");
    registry.Add<SpinRotors>("SpinRotors");
    registry.Add<AIBomber>("AIBomber");
    registry.Add<BattleCenter>("BattleCenter");
    registry.Add<Bomber>("Bomber");
    registry.Add<DroperTorpedo>("DroperTorpedo");
    registry.Add<PatrolPoint>("PatrolPoint");
    registry.Add<PatrolRoute>("PatrolRoute");
    registry.Add<PatrolMoveController>("PatrolMoveController");
    registry.Add<Spawner>("Spawner");
    registry.Add<deadforward>("deadforward");
    registry.Add<DontSpin>("DontSpin");
    registry.Add<Plane_AI>("Plane_AI");
    registry.Add<Plane_Player>("Plane_Player");
    registry.Add<PatrolSearch>("PatrolSearch");
}

}  // namespace game
