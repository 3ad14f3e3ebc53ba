#pragma once

// Keeps the gunner at the gun mount on the ship: every frame the rig's object is placed at the
// mount (plus a seat offset in the mount's space) and turned as the mount is. Without a mount
// the rig stays where the scene put it.

#include "platform/core/behaviour.h"

namespace engine {

class MountController : public Behaviour {
public:
    Ref<Transform> mount;
    Vec3 seatOffset{0};

    // Puts the rig at its seat now.
    void Seat();

    void Describe(Fields& f) override;

protected:
    void OnStart() override { Seat(); }
    void OnFrame() override { Seat(); }
};

}  // namespace engine
