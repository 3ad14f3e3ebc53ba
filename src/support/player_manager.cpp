/*
 * Collects the indicator and player controller from its own object on creation, then at start
 * hands the indicator's cockpit cameras to the scene's follow camera. The start step depends on
 * the reference filled in at creation.
 */
#include "support/player_manager.h"

#include "platform/core/world.h"
#include "platform/flight/follow_camera.h"
#include "platform/flight/indicator.h"
#include "platform/flight/player_controller.h"

namespace game {

using namespace engine;

void PlayerManager::Describe(Fields& f) {
    Behaviour::Describe(f);
    GUNNER_FIELD(f, PlayerControl);
    GUNNER_FIELD(f, Indicate);
}

void PlayerManager::OnCreate() {
    Indicate = GetComponent<Indicator>();
    PlayerControl = GetComponent<PlayerController>();
}

void PlayerManager::OnStart() {
    FollowCamera* follow = world().FindObjectOfType<FollowCamera>();
    if (!follow || !Indicate || Indicate->CockpitCamera.empty()) {
        return;
    }
    // Empty slots in the list are skipped, and the rest are added in list order.
    for (const Ref<GameObject>& camera : Indicate->CockpitCamera) {
        if (camera) {
            follow->AddCamera(camera.get());
        }
    }
}

}  // namespace game
