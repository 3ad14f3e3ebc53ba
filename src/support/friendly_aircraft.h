#pragma once

// One of our own aircraft in the battle. It is never an enemy (it carries no "Enemy" tag, so
// no count of enemies left and no clearing of a level looks at it); a round of the player's
// that strikes it costs `penalty` points and puts a warning on the HUD. Hits that follow a
// charged one within `burstSeconds` belong to the same burst and cost nothing more.

#include "platform/core/behaviour.h"

#include <string>

namespace game {

class FriendlyAircraft : public engine::Behaviour {
public:
    float penalty = 50;
    float burstSeconds = 0.75f;
    std::string warning = "FRIENDLY AIRCRAFT - HOLD YOUR FIRE!";

    // Points charged so far.
    float charged() const { return charged_; }

    void Describe(engine::Fields& f) override;
    static void DescribeMethods(engine::MethodTable& m);

    // A round struck it (the rounds' damage message).
    void Damage(float amount);

private:
    float lastCharge_ = -1e9f;
    float charged_ = 0;
};

}  // namespace game
