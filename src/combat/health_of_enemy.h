#pragma once

// A number of hit points kept in scene data; nothing reads it.

#include "platform/core/behaviour.h"

namespace game {

class HealthOfEnemy : public engine::Behaviour {
public:
    float HPOfEnemy = 0;

    void Describe(engine::Fields& f) override;
};

}  // namespace game
