/*
 * Keeps hits and kills in the order they are noted, trimming old ones as new ones arrive, beside
 * totals that trimming leaves alone. Callers should go through Of each time, since that is where a
 * scene load is noticed and everything is cleared.
 */
#include "combat/hit_notices.h"

#include "platform/core/scene_loader.h"

#include <algorithm>

namespace game {

using namespace engine;

namespace {

template <class Notice>
void DropOlderThan(std::vector<Notice>& notices, float time) {
    // The limit itself is kept: at time 12, with 5 s kept, a notice from 7 stays and one from 6.9
    // goes.
    notices.erase(std::remove_if(notices.begin(), notices.end(),
                                 [time](const Notice& n) { return n.time < time; }),
                  notices.end());
}

}  // namespace

HitNotices& HitNotices::Of(World& world) {
    auto* found = world.FindSystem<HitNotices>();
    HitNotices& notices = found ? *found : world.AddSystem<HitNotices>();
    const int loads = world.scenes().loads();
    if (notices.sceneLoads_ != loads) {
        notices.hits_.clear();
        notices.kills_.clear();
        notices.roundsOnAircraft_ = 0;
        notices.aircraftDowned_ = 0;
        notices.sceneLoads_ = loads;
    }
    return notices;
}

Vec3 HitNotice::WhereNow() const {
    return target ? target->transform().TransformPoint(localPoint) : point;
}

void HitNotices::NoteHit(float time, Vec3 point, GameObject* target) {
    DropOlderThan(hits_, time - kKeptFor);
    HitNotice hit;
    hit.time = time;
    hit.point = point;
    if (target) {
        hit.target = target;
        // Stored in the target's own frame, so WhereNow can follow its later moves and turns.
        hit.localPoint = target->transform().InverseTransformPoint(point);
    }
    hits_.push_back(hit);
    ++roundsOnAircraft_;
}

void HitNotices::NoteKill(float time, Vec3 position, float points, bool quick, bool aircraft) {
    DropOlderThan(kills_, time - kKeptFor);
    kills_.push_back({time, position, points, quick});
    if (aircraft) {
        ++aircraftDowned_;
    }
}

}  // namespace game
