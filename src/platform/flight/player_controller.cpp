/*
 * Looks up its sibling components once at start, then passes input to them each frame; either may
 * be absent, and its part is then skipped.
 */
#include "platform/flight/player_controller.h"

#include "platform/core/world.h"
#include "platform/flight/flight_controller.h"
#include "platform/flight/weapon_controller.h"
#include "platform/fps/rig_input.h"

namespace engine {

void PlayerController::OnStart() {
    flight_ = object().GetComponent<FlightController>();
    weapons_ = object().GetComponent<WeaponController>();
}

void PlayerController::OnFrame() {
    if (!Active) {
        return;
    }
    const Input& in = input();
    if (flight_ && !flight_->autopilot) {
        const Vec2 keys = RigInput::ReadAimKeys(in, world().keyBindings());
        flight_->SetControls(keys.y, keys.x);
    }
    if (weapons_) {
        // Switching comes before firing, so a shot in the same frame uses the new launcher. Fire1
        // is read as held, which repeats the attempt every frame.
        if (in.GetKeyDown(Key::Tab)) {
            weapons_->SwitchWeapon();
        }
        if (in.GetButton("Fire1")) {
            weapons_->LaunchWeapon(weapons_->CurrentWeapon);
        }
    }
}

void PlayerController::Describe(Fields& f) {
    Behaviour::Describe(f);
    GUNNER_FIELD(f, Active);
}

}  // namespace engine
