/*
 * Turns the contacts offered during a step into lists of new and ended touches. Begin empties the
 * current list, Offer fills it, and Finish sorts it, merges it with the touches kept from the step
 * before and stores the survivors for the next comparison. Pairs are keyed by volume ids, smaller
 * first, so both lists can be walked in the same order.
 */
#include "platform/physics/touch_tracker.h"

#include "platform/physics/collider.h"
#include "platform/physics/collider_state.h"

#include <algorithm>

namespace engine {

namespace {
bool PairBefore(const TouchPair& x, const TouchPair& y) {
    return x.idA != y.idA ? x.idA < y.idA : x.idB < y.idB;
}
bool SamePair(const TouchPair& x, const TouchPair& y) {
    return x.idA == y.idA && x.idB == y.idB;
}
}  // namespace

void TouchTracker::Begin() {
    current_.clear();
}

void TouchTracker::Offer(Collider& first, Collider& second, Vec3 point, Vec3 normalTowardFirst,
                         float distance) {
    TouchPair touch;
    touch.point = point;
    touch.distance = distance;
    // The smaller id becomes a whichever way round the contact arrives. Swapping the two also
    // flips the normal, which must keep pointing toward a.
    if (first.state().id < second.state().id) {
        touch.a = &first;
        touch.b = &second;
        touch.normalTowardA = normalTowardFirst;
    } else {
        touch.a = &second;
        touch.b = &first;
        touch.normalTowardA = -normalTowardFirst;
    }
    touch.idA = touch.a->state().id;
    touch.idB = touch.b->state().id;
    // Merges contacts of one pair offered in a row; repeats that arrive apart are left for Finish.
    if (!current_.empty() && SamePair(current_.back(), touch)) {
        if (touch.distance < current_.back().distance) {
            current_.back() = touch;
        }
        return;
    }
    current_.push_back(touch);
}

void TouchTracker::Finish(std::vector<TouchPair>& began, std::vector<TouchPair>& ended) {
    began.clear();
    ended.clear();
    // Closest contact of each pair first, then one entry per pair.
    std::sort(current_.begin(), current_.end(), [](const TouchPair& x, const TouchPair& y) {
        if (!SamePair(x, y)) {
            return PairBefore(x, y);
        }
        return x.distance < y.distance;
    });
    current_.erase(std::unique(current_.begin(), current_.end(), SamePair), current_.end());

    std::vector<TouchPair> kept;
    kept.reserve(current_.size());
    auto now = current_.begin();
    auto before = previous_.begin();
    while (now != current_.end() || before != previous_.end()) {
        // Only in the current list. At a separation of 0.01 the pair is neither reported nor kept,
        // so a later, closer step can still begin it.
        if (before == previous_.end() || (now != current_.end() && PairBefore(*now, *before))) {
            if (now->distance <= kBeginDistance) {
                began.push_back(*now);
                kept.push_back(*now);
            }
            ++now;
        } else if (now == current_.end() || PairBefore(*before, *now)) {
            ended.push_back(*before);
            ++before;
        } else {
            // In both lists: the distance is not checked again, so a touch begun at 0.0005 lasts
            // at 0.01.
            kept.push_back(*now);
            ++now;
            ++before;
        }
    }
    previous_ = std::move(kept);
}

void TouchTracker::Forget(const Collider& collider) {
    // The id is read from the volume, so this must run while the volume still exists; a pair left
    // behind would put its old pointer into `ended`.
    const std::uint64_t id = collider.state().id;
    std::erase_if(previous_, [id](const TouchPair& t) { return t.idA == id || t.idB == id; });
    std::erase_if(current_, [id](const TouchPair& t) { return t.idA == id || t.idB == id; });
}

void TouchTracker::Forget(const Collider& a, const Collider& b) {
    const std::uint64_t x = std::min(a.state().id, b.state().id);
    const std::uint64_t y = std::max(a.state().id, b.state().id);
    std::erase_if(previous_, [x, y](const TouchPair& t) { return t.idA == x && t.idB == y; });
}

}  // namespace engine
