#pragma once

// Lets the player fly a kit aircraft: the aim keys (arrows, W A S D) steer its flight
// controller while the autopilot is off, "Fire1" launches the weapon controller's current
// launcher, and Tab moves to the next launcher.

#include "platform/core/behaviour.h"

namespace engine {

class FlightController;
class WeaponController;

class PlayerController : public Behaviour {
public:
    bool Active = true;

    void Describe(Fields& f) override;

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    Ref<FlightController> flight_;
    Ref<WeaponController> weapons_;
};

}  // namespace engine
