/*
 * Steers by turning the nose and always moving along it, so a change of point bends the path into
 * an arc instead of a corner. The index and the direction of travel persist between frames, and
 * rejoining the route replaces only the index.
 */
#include "aircraft/patrol_move_controller.h"

#include <algorithm>

namespace game {

using namespace engine;

void PatrolMoveController::Describe(Fields& f) {
    Behaviour::Describe(f);
    GUNNER_FIELD(f, patrolRoute);
    GUNNER_FIELD(f, patrolPointRadius);
    GUNNER_FIELD(f, moveSpeed);
    GUNNER_FIELD(f, angularSpeed);
}

void PatrolMoveController::OnStart() {
    character = transform();
    if (!patrolRoute) {
        return;
    }
    // The parent object is what gets registered with the route; a mover without a parent follows
    // the route unregistered.
    if (Transform* parent = character->parent()) {
        patrolRoute->Register(&parent->object());
    }
    nextPatrolPoint = patrolRoute->GetClosestPatrolPoint(character->position());
}

void PatrolMoveController::OnEnable() {
    // The first enable comes before the start-up step, which does the joining itself.
    if (!character || !patrolRoute) {
        return;
    }
    nextPatrolPoint = patrolRoute->GetClosestPatrolPoint(character->position());
}

void PatrolMoveController::OnFrame() {
    if (!patrolRoute || patrolRoute->patrolPoints.empty() || !character) {
        return;
    }
    const auto& points = patrolRoute->patrolPoints;
    // The route's list can change size between frames, so the index is checked before use; the
    // mover holds still while it is out of range or its entry is empty.
    if (nextPatrolPoint < 0 || nextPatrolPoint >= static_cast<std::int32_t>(points.size())) {
        return;
    }
    const PatrolPoint* point = points[static_cast<std::size_t>(nextPatrolPoint)].get();
    if (!point) {
        return;
    }
    Vec3 toPoint = point->position - character->position();
    // Squares are compared to spare a root: a radius of 0.5 means a squared distance under 0.25.
    // toPoint was taken before the advance, so this frame still steers at the point just reached.
    if (glm::dot(toPoint, toPoint) < patrolPointRadius * patrolPointRadius) {
        AdvanceToNextPoint();
    }

    toPoint = Normalized(toPoint);
    // Exactly on the point there is no direction to look in, so the heading is kept.
    if (toPoint != Vec3(0)) {
        character->SetRotation(
            Nlerp(character->rotation(), LookRotation(toPoint), deltaTime() * angularSpeed));
    }
    character->SetPosition(character->position() + character->forward() * deltaTime() * moveSpeed);
}

void PatrolMoveController::AdvanceToNextPoint() {
    const std::int32_t count = static_cast<std::int32_t>(patrolRoute->patrolPoints.size());
    nextPatrolPoint += patrolDirection;
    // Point 0 was just reached, so the way back up starts at 1. This check must precede the upper
    // one, which brings that 1 back to 0 on a one-point line. At the far end of four points, 3
    // steps to 4 and becomes 2 for ping-pong or 0 for a loop.
    if (nextPatrolPoint < 0) {
        nextPatrolPoint = 1;
        patrolDirection = 1;
    }
    if (nextPatrolPoint >= count) {
        if (patrolRoute->pingPong) {
            patrolDirection = -1;
            // A one-point line has no point before its last; the mover keeps to that one.
            nextPatrolPoint = std::max(count - 2, 0);
        } else {
            nextPatrolPoint = 0;
        }
    }
}

}  // namespace game
