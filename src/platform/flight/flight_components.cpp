/*
 * Adds seven flight behaviours to the one shared component registry, pairing each type with the
 * string that stands for it in scene files.
 */
#include "platform/flight/flight_components.h"

#include "platform/core/component_type.h"
#include "platform/flight/flight_controller.h"
#include "platform/flight/follow_camera.h"
#include "platform/flight/hit_point_manager.h"
#include "platform/flight/indicator.h"
#include "platform/flight/player_controller.h"
#include "platform/flight/weapon_controller.h"
#include "platform/flight/weapon_launcher.h"

namespace engine {

void RegisterFlightComponents() {
    // Each string must stay as it is while scenes use it, since a changed one no longer matches
    // them.
    auto& r = ComponentRegistry::Instance();
    r.Add<FlightController>("FlightController");
    r.Add<WeaponController>("WeaponController");
    r.Add<WeaponLauncher>("WeaponLauncher");
    r.Add<HitPointManager>("HitPointManager");
    r.Add<FollowCamera>("FollowCamera");
    r.Add<Indicator>("Indicator");
    r.Add<PlayerController>("PlayerController");
}

}  // namespace engine
