#pragma once

// The instruments of a kit aircraft: its cockpit cameras (entries may be none), which the
// player's side hands to the follow camera, and the nearest target ahead for the HUD to mark.

#include "platform/core/behaviour.h"

#include <string>
#include <vector>

namespace engine {

class Indicator : public Behaviour {
public:
    std::vector<Ref<GameObject>> CockpitCamera;
    std::vector<std::string> TargetTag{"Enemy"};
    float range = 2000;

    // The nearest active object carrying one of the target tags within `range`, in front of
    // the aircraft; none when there is none.
    GameObject* NearestTarget() const;

    void Describe(Fields& f) override;
};

}  // namespace engine
