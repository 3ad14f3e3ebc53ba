#pragma once

// One point of a patrol route, on its own scene object. `position` caches the point's world
// position; it is refreshed when the point is created and by every closest-point search of
// its route, so moving the object reaches the route only from the next refresh.

#include "platform/core/behaviour.h"

namespace game {

class PatrolPoint : public engine::Behaviour {
public:
    engine::Vec3 position{0};

    void Describe(engine::Fields& f) override;

protected:
    void OnCreate() override;
};

}  // namespace game
