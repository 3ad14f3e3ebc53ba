#pragma once

// A player rig built in code: the rig object (hub, input, inventory), its view (rig camera)
// and two weapons under the view, each with a shooter firing a bare round template.

#include "common/plain_template.h"
#include "platform/core/blueprint.h"
#include "platform/core/world.h"
#include "platform/fps/inventory.h"
#include "platform/fps/player_event_hub.h"
#include "platform/fps/rig_camera.h"
#include "platform/fps/rig_input.h"
#include "platform/fps/shooter.h"
#include "platform/fps/weapon.h"

#include <functional>
#include <memory>

namespace testing_fps {

using testing_common::PlainTemplate;

struct Rig {
    engine::GameObject* root = nullptr;
    engine::PlayerEventHub* hub = nullptr;
    engine::RigInput* input = nullptr;
    engine::Inventory* inventory = nullptr;
    engine::RigCamera* camera = nullptr;
    engine::Weapon* machinegun = nullptr;
    engine::Weapon* gatlinggun = nullptr;
};

inline engine::Weapon* AddWeapon(engine::World& world, engine::GameObject& view,
                                 const std::string& name, int capacity, int ammo, float interval) {
    engine::GameObject& gun = world.CreateObject(name);
    gun.transform().SetParent(&view.transform(), false);
    auto& shooter = gun.AddComponent<engine::Shooter>();
    shooter.roundTemplate = PlainTemplate("round_" + name);
    shooter.fireInterval = interval;
    shooter.ammo = ammo;
    shooter.spread = 0;
    auto& weapon = gun.AddComponent<engine::Weapon>();
    weapon.capacity = capacity;
    return &weapon;
}

inline Rig MakeRig(engine::World& world) {
    Rig rig;
    engine::GameObject& root = world.CreateObject("Rig");
    root.SetTag("Player");
    rig.root = &root;
    rig.hub = &root.AddComponent<engine::PlayerEventHub>();
    rig.input = &root.AddComponent<engine::RigInput>();
    engine::GameObject& view = world.CreateObject("View");
    view.transform().SetParent(&root.transform(), false);
    rig.camera = &view.AddComponent<engine::RigCamera>();
    rig.machinegun = AddWeapon(world, view, "3Machinegun", 1000, 400, 0.1f);
    rig.gatlinggun = AddWeapon(world, view, "4Gatlinggun", 2000, 500, 0.05f);
    // Added last, so it finds both weapons under the rig when it is created.
    rig.inventory = &root.AddComponent<engine::Inventory>();
    return rig;
}

// Feeds input during each frame, after the world has cleared the last frame's presses.
inline void Feed(engine::World& world, std::function<void(engine::Input&)> feed) {
    world.SetInputFeeder([feed = std::move(feed)](engine::World& w) { feed(w.input()); });
}

}  // namespace testing_fps
