/*
 * Searches the tagged objects afresh on each call and keeps no result between calls.
 */
#include "platform/flight/indicator.h"

#include "platform/core/world.h"

namespace engine {

GameObject* Indicator::NearestTarget() const {
    const Transform& own = transform();
    GameObject* best = nullptr;
    float bestDistance = range;
    for (const std::string& tag : TargetTag) {
        for (GameObject* candidate : world().FindAllWithTag(tag)) {
            if (candidate == &object() || !candidate->activeInHierarchy()) {
                continue;
            }
            const Vec3 to = candidate->transform().position() - own.position();
            const float d = glm::length(to);
            // bestDistance starts at range and shrinks with each match, so one test covers both
            // limits. The dot product is positive only in the half-space ahead, however far to the
            // side.
            if (d <= bestDistance && glm::dot(to, own.forward()) > 0) {
                best = candidate;
                bestDistance = d;
            }
        }
    }
    return best;
}

void Indicator::Describe(Fields& f) {
    Behaviour::Describe(f);
    GUNNER_FIELD(f, CockpitCamera);
    GUNNER_FIELD(f, TargetTag);
    GUNNER_FIELD(f, range);
}

}  // namespace engine
