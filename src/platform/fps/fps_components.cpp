/*
 * Enters the rig's component classes in the shared registry, each under a text name.
 */
#include "platform/fps/fps_components.h"

#include "platform/core/component_type.h"
#include "platform/fps/decal_keeper.h"
#include "platform/fps/explosion.h"
#include "platform/fps/inventory.h"
#include "platform/fps/mount_controller.h"
#include "platform/fps/player_event_hub.h"
#include "platform/fps/rig_camera.h"
#include "platform/fps/rig_input.h"
#include "platform/fps/shooter.h"
#include "platform/fps/view_kick.h"
#include "platform/fps/weapon.h"

namespace engine {

// Has to run before a scene that uses these names is read. The text is separate from the class
// name, so renaming a class in code must leave its string alone or existing scenes stop matching.
void RegisterFpsComponents() {
    auto& r = ComponentRegistry::Instance();
    r.Add<PlayerEventHub>("PlayerEventHub");
    r.Add<RigInput>("RigInput");
    r.Add<RigCamera>("RigCamera");
    r.Add<MountController>("MountController");
    r.Add<Inventory>("Inventory");
    r.Add<Weapon>("Weapon");
    r.Add<Shooter>("Shooter");
    r.Add<DecalKeeper>("DecalKeeper");
    r.Add<Explosion>("Explosion");
    r.Add<ViewKick>("ViewKick");
}

}  // namespace engine
