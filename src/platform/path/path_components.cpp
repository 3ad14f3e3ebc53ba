/*
 * Registers the five component types with the shared ComponentRegistry, each under a string equal
 * to its class name, so the registry has to be filled before a scene that names them is loaded.
 */
#include "platform/path/path_components.h"

#include "platform/core/component_type.h"
#include "platform/path/controls_tip.h"
#include "platform/path/gun_sight.h"
#include "platform/path/path_mover.h"
#include "platform/path/touch_controller.h"
#include "platform/path/touch_fire_button.h"

namespace engine {

void RegisterPathComponents() {
    auto& r = ComponentRegistry::Instance();
    r.Add<ControlsTip>("ControlsTip");
    r.Add<GunSight>("GunSight");
    r.Add<PathMover>("PathMover");
    r.Add<TouchController>("TouchController");
    r.Add<TouchFireButton>("TouchFireButton");
}

}  // namespace engine
