#pragma once

// Removes its object a fixed time after each activation, so a template stored inactive starts
// its clock only when its clone comes alive.

#include "platform/core/behaviour.h"

namespace game {

class TimeKiller : public engine::Behaviour {
public:
    float lifeTime = 1;

    void Describe(engine::Fields& f) override;

protected:
    void OnEnable() override;
};

}  // namespace game
