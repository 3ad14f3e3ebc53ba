#pragma once

// An ordered list of patrol points: a loop (after the last point comes the first) or, with
// pingPong, a line that movers fly back and forth. Finds where a mover should join it, and
// offers the editing operations that insert and remove points.

#include "aircraft/patrol_point.h"

#include "platform/core/behaviour.h"

#include <cstdint>
#include <vector>

namespace game {

class PatrolRoute : public engine::Behaviour {
public:
    bool pingPong = false;
    std::vector<engine::Ref<PatrolPoint>> patrolPoints;
    engine::Color WaypointsColor{1, 0, 0, 1};
    bool drawGizmos = true;

    void Register(engine::GameObject* go);
    void UnRegister(engine::GameObject* go);
    // The point at which a mover at `pos` joins: the nearest one, or the one after it when
    // flying to the nearest would double back against the route.
    std::int32_t GetClosestPatrolPoint(engine::Vec3 pos);
    // The list index of `point`, -1 when it is not on the route.
    std::int32_t GetIndexOfPatrolPoint(const PatrolPoint* point) const;
    // A new point under the route's object, inserted at `index` (or at the start, for an index
    // equal to the count on a loop). None when the list cannot take that index.
    engine::GameObject* InsertPatrolPointAt(std::int32_t index);
    void RemovePatrolPointAt(std::int32_t index);

    const std::vector<engine::Ref<engine::GameObject>>& ActivePatrollers() const {
        return activePatrollers;
    }

    void Describe(engine::Fields& f) override;

private:
    std::vector<engine::Ref<engine::GameObject>> activePatrollers;
};

}  // namespace game
