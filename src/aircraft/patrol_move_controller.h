#pragma once

// Flies its object along a patrol route for ever at a constant speed, easing its heading
// toward the next point and moving on to the following one whenever it comes close enough.
// It joins the route at start-up and at every re-enable, at the point the route chooses.

#include "aircraft/patrol_route.h"

#include "platform/core/behaviour.h"

#include <cstdint>

namespace game {

class PatrolMoveController : public engine::Behaviour {
public:
    engine::Ref<PatrolRoute> patrolRoute;
    float patrolPointRadius = 0.5f;
    float moveSpeed = 10;
    float angularSpeed = 0.3f;

    // The index of the point being flown to.
    std::int32_t NextPatrolPoint() const { return nextPatrolPoint; }

    void Describe(engine::Fields& f) override;

protected:
    void OnStart() override;
    void OnEnable() override;
    void OnFrame() override;

private:
    void AdvanceToNextPoint();

    engine::Ref<engine::Transform> character;
    std::int32_t nextPatrolPoint = 0;
    std::int32_t patrolDirection = 1;
};

}  // namespace game
