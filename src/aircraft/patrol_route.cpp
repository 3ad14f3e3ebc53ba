/*
 * Keeps an ordered list of points that is walked as a closed loop, or back and forth when pingPong
 * is set, and that setting decides how the ends are treated in searching and inserting. Entries
 * may be empty references, so each lookup checks for them. Inserting or removing a point shifts
 * the indices after it, while a mover's stored index is not adjusted.
 */
#include "aircraft/patrol_route.h"

#include "platform/core/world.h"

#include <algorithm>
#include <string>

namespace game {

using namespace engine;

void PatrolRoute::Describe(Fields& f) {
    Behaviour::Describe(f);
    GUNNER_FIELD(f, pingPong);
    GUNNER_FIELD(f, patrolPoints);
    GUNNER_FIELD(f, WaypointsColor);
    GUNNER_FIELD(f, drawGizmos);
}

// Duplicates are not filtered: an object registered twice is listed twice, and UnRegister takes
// out one entry per call.
void PatrolRoute::Register(GameObject* go) {
    activePatrollers.emplace_back(go);
}

void PatrolRoute::UnRegister(GameObject* go) {
    const auto found = std::find(activePatrollers.begin(), activePatrollers.end(), go);
    if (found != activePatrollers.end()) {
        activePatrollers.erase(found);
    }
}

// Returns 0 for an empty route and for one with only empty entries, so a caller must still check
// the entry it gets. On equal distances the lower index wins.
std::int32_t PatrolRoute::GetClosestPatrolPoint(Vec3 pos) {
    const int count = static_cast<int>(patrolPoints.size());
    if (count == 0) {
        return 0;
    }
    int closest = -1;
    float closestDistance = 0;
    for (int i = 0; i < count; ++i) {
        PatrolPoint* point = patrolPoints[static_cast<std::size_t>(i)].get();
        if (!point) {
            continue;
        }
        point->position = point->transform().position();
        const Vec3 offset = point->position - pos;
        const float squared = glm::dot(offset, offset);
        if (closest < 0 || squared < closestDistance) {
            closest = i;
            closestDistance = squared;
        }
    }
    if (closest < 0) {
        return 0;
    }
    // The last point of a ping-pong line has no following point; on a loop the remainder below
    // wraps it, so 3 of 4 leads to 0.
    if (pingPong && closest >= count - 1) {
        return closest;
    }
    const int following = (closest + 1) % count;
    const PatrolPoint* next = patrolPoints[static_cast<std::size_t>(following)].get();
    if (!next) {
        return closest;
    }
    // With the nearest point at x 10 and the next at x 20, a mover at x 12 gives 180 degrees and
    // gets the next point, while one at x 8 gives 0 and gets the nearest.
    const Vec3 at = patrolPoints[static_cast<std::size_t>(closest)]->position;
    // Flying to the nearest point would mean doubling back: the mover is already past it.
    if (Angle(next->position - at, at - pos) > 120) {
        return following;
    }
    return closest;
}

// A null argument matches the first empty entry, if there is one.
std::int32_t PatrolRoute::GetIndexOfPatrolPoint(const PatrolPoint* point) const {
    for (std::size_t i = 0; i < patrolPoints.size(); ++i) {
        if (patrolPoints[i].get() == point) {
            return static_cast<std::int32_t>(i);
        }
    }
    return -1;
}

// Places the new point midway between neighbours, or beyond an end of a ping-pong line by the
// length of the end segment. When a needed neighbour is missing it returns null before anything is
// created.
GameObject* PatrolRoute::InsertPatrolPointAt(std::int32_t index) {
    const int count = static_cast<int>(patrolPoints.size());
    auto worldPositionOf = [this](int i, Vec3& out) {
        if (i < 0 || i >= static_cast<int>(patrolPoints.size())) {
            return false;
        }
        const PatrolPoint* point = patrolPoints[static_cast<std::size_t>(i)].get();
        if (!point) {
            return false;
        }
        out = point->transform().position();
        return true;
    };

    Vec3 place = transform().position();
    int insertAt = 0;
    if (count == 0) {
        insertAt = 0;
    } else if (!pingPong || count < 2 || (0 < index && index < count)) {
        // On a loop, index 4 of 4 wraps to 0: the point lies midway between last and first and
        // goes to the front of the list. An index of -1 stays -1 and is refused by the lookup.
        const int j = index % count;
        Vec3 at;
        Vec3 before;
        if (!worldPositionOf(j, at) || !worldPositionOf(j == 0 ? count - 1 : j - 1, before)) {
            return nullptr;
        }
        place = (at + before) * 0.5f;
        insertAt = j;
    } else if (index == 0) {
        Vec3 first;
        Vec3 second;
        if (!worldPositionOf(0, first) || !worldPositionOf(1, second)) {
            return nullptr;
        }
        // Mirrors the second point through the first: 10 and 14 give 6.
        place = 2.0f * first - second;
        insertAt = 0;
    } else {
        Vec3 last;
        Vec3 beforeLast;
        // Inner indices and 0 were handled above, so only index == count gets through, which
        // appends: 20 and 30 give 40.
        if (index < 0 || index > count || !worldPositionOf(count - 1, last) ||
            !worldPositionOf(count - 2, beforeLast)) {
            return nullptr;
        }
        place = 2.0f * last - beforeLast;
        insertAt = index;
    }

    GameObject& created = world().CreateObject("PatrolPoint" + std::to_string(index));
    // Parenting comes before placing, so the position set next is final, and the component is
    // added last so that it caches that position.
    created.transform().SetParent(&transform(), false);
    created.transform().SetPosition(place);
    PatrolPoint& point = created.AddComponent<PatrolPoint>();
    patrolPoints.insert(patrolPoints.begin() + insertAt, Ref<PatrolPoint>(point));
    return &created;
}

void PatrolRoute::RemovePatrolPointAt(std::int32_t index) {
    if (index < 0 || index >= static_cast<std::int32_t>(patrolPoints.size())) {
        return;
    }
    // The reference is copied because erasing drops the list's own. An empty entry is removed with
    // no object to destroy.
    const Ref<PatrolPoint> removed = patrolPoints[static_cast<std::size_t>(index)];
    patrolPoints.erase(patrolPoints.begin() + index);
    if (removed) {
        world().Destroy(removed->object());
    }
}

}  // namespace game
