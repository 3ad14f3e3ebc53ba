/*
 * Moves the rig to its seat by taking the offset from the mount's space into world space and
 * copying the mount's rotation.
 */
#include "platform/fps/mount_controller.h"

namespace engine {

void MountController::Seat() {
    if (!mount) {
        return;
    }
    transform().SetPositionAndRotation(mount->TransformPoint(seatOffset), mount->rotation());
}

void MountController::Describe(Fields& f) {
    Behaviour::Describe(f);
    GUNNER_FIELD(f, mount);
    GUNNER_FIELD(f, seatOffset);
}

}  // namespace engine
