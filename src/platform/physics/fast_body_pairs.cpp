/*
 * Works out which swept spheres meet within one step and offers each meeting to the TouchTracker.
 * Find groups the bodies into one bucket per layer as bounds of their paths, then calls Sweep for
 * pairs of filled layers that the rules let collide. Sweep narrows those to candidates along x,
 * and Meet does the exact test. The buckets and their sorted flags are shared by these methods and
 * hold good only for the Find call that filled them.
 */
#include "platform/physics/fast_body_pairs.h"

#include "platform/core/game_object.h"
#include "platform/physics/body_state.h"
#include "platform/physics/collider.h"
#include "platform/physics/collision_rules.h"
#include "platform/physics/physics_body.h"
#include "platform/physics/touch_tracker.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Uses the layer of the body's first part, held to 0..31 so it can index the 32 buckets. The body
// must have at least one part.
std::size_t LayerOf(const PhysicsBody& body) {
    return static_cast<std::size_t>(
        std::clamp(body.state().parts.front()->object().layer(), 0, 31));
}

// Takes any type with a low corner, because Path is private to FastBodyPairs and cannot be named
// here.
bool LowerX(const auto& a, const auto& b) {
    return a.low.x < b.low.x;
}

bool Overlap(Vec3 lowA, Vec3 highA, Vec3 lowB, Vec3 highB) {
    return lowA.x <= highB.x && lowB.x <= highA.x && lowA.y <= highB.y && lowB.y <= highA.y &&
           lowA.z <= highB.z && lowB.z <= highA.z;
}

}  // namespace

void FastBodyPairs::Find(const std::vector<PhysicsBody*>& bodies, const CollisionRules& rules,
                         TouchTracker& touches) {
    for (auto& bucket : byLayer_) {
        bucket.clear();
    }
    for (PhysicsBody* body : bodies) {
        const BodyState& s = body->state();
        const Vec3 reach(s.sweptRadius);
        byLayer_[LayerOf(*body)].push_back({body, glm::min(s.sweptStart, s.sweptEnd) - reach,
                                            glm::max(s.sweptStart, s.sweptEnd) + reach});
    }
    // The buckets have just been refilled in the order of bodies, so an order left by an earlier
    // call no longer holds.
    sorted_.fill(false);
    for (std::size_t a = 0; a < byLayer_.size(); ++a) {
        if (byLayer_[a].empty()) {
            continue;
        }
        // Starting at a takes each pair of layers once and includes a layer against itself.
        for (std::size_t b = a; b < byLayer_.size(); ++b) {
            if (!byLayer_[b].empty() &&
                rules.LayersCollide(static_cast<int>(a), static_cast<int>(b))) {
                Sweep(a, b, rules, touches);
            }
        }
    }
}

// A pair whose bounds overlap is met once. Few bodies on a side are compared with all of the
// other; more are sorted by the low x of their paths' bounds, and each pair is met from the
// side whose bounds start later along x.
void FastBodyPairs::Sweep(std::size_t layer, std::size_t otherLayer, const CollisionRules& rules,
                          TouchTracker& touches) {
    std::vector<Path>& first = byLayer_[layer];
    std::vector<Path>& second = byLayer_[otherLayer];
    if (layer == otherLayer) {
        if (first.size() > kFew) {
            SortLayer(layer);
        }
        for (std::size_t i = 0; i < first.size(); ++i) {
            for (std::size_t j = i + 1; j < first.size(); ++j) {
                // Leaving early is right only in a sorted bucket, where every later path starts
                // even further along x. A bucket of 8 or fewer may be unsorted, so it is compared
                // in full.
                if (first.size() > kFew && first[j].low.x > first[i].high.x) {
                    break;
                }
                Meet(first[i], first[j], rules, touches);
            }
        }
        return;
    }
    if (first.size() <= kFew || second.size() <= kFew) {
        for (const Path& a : first) {
            for (const Path& b : second) {
                Meet(a, b, rules, touches);
            }
        }
        return;
    }
    SortLayer(layer);
    SortLayer(otherLayer);
    // For each path in from, meets the paths in into that start within its x range. The strict
    // flag settles ties: if both sides start at x = 2, the first pass finds the pair through
    // lower_bound and the second skips it through upper_bound, so it is not offered twice.
    auto across = [&](const std::vector<Path>& from, const std::vector<Path>& into, bool strict) {
        for (const Path& a : from) {
            auto at = strict ? std::upper_bound(into.begin(), into.end(), a, LowerX<Path, Path>)
                             : std::lower_bound(into.begin(), into.end(), a, LowerX<Path, Path>);
            for (; at != into.end() && at->low.x <= a.high.x; ++at) {
                Meet(a, *at, rules, touches);
            }
        }
    };
    across(first, second, false);
    across(second, first, true);
}

void FastBodyPairs::SortLayer(std::size_t layer) {
    if (!sorted_[layer]) {
        std::sort(byLayer_[layer].begin(), byLayer_[layer].end(), LowerX<Path, Path>);
        sorted_[layer] = true;
    }
}

// The two spheres move in straight lines over the step; they touch from the first moment
// their centres come within the sum of their radii.
void FastBodyPairs::Meet(const Path& a, const Path& b, const CollisionRules& rules,
                         TouchTracker& touches) {
    if (!Overlap(a.low, a.high, b.low, b.high)) {
        return;
    }
    const BodyState& sa = a.body->state();
    const BodyState& sb = b.body->state();
    Collider& ca = *sa.parts.front();
    Collider& cb = *sb.parts.front();
    if (!rules.MayTouch(ca, cb)) {
        return;
    }
    const float reach = sa.sweptRadius + sb.sweptRadius;
    const Vec3 apart = sa.sweptStart - sb.sweptStart;
    const Vec3 closing = (sa.sweptEnd - sa.sweptStart) - (sb.sweptEnd - sb.sweptStart);
    // |apart + closing u| = reach for the first u in [0, 1].
    float u = 0;
    // Spheres already within reach at the start keep u = 0. Otherwise, with radii 0.1 and 0.1,
    // apart 1 and closing -2 along x: qa = 4, qb = -4, qc = 0.96, disc = 0.64, so u = (4 - 0.8) /
    // 8 = 0.4, where the gap is 0.2.
    if (glm::dot(apart, apart) > reach * reach) {
        const float qa = glm::dot(closing, closing);
        const float qb = 2 * glm::dot(apart, closing);
        const float qc = glm::dot(apart, apart) - reach * reach;
        const float disc = qb * qb - 4 * qa * qc;
        // With qa at 0 both move alike and the gap never changes; this also keeps the division
        // below from dividing by zero.
        if (qa <= 0 || disc < 0) {
            return;
        }
        u = (-qb - std::sqrt(disc)) / (2 * qa);
        if (u < 0 || u > 1) {
            return;
        }
    }
    const Vec3 atA = glm::mix(sa.sweptStart, sa.sweptEnd, u);
    const Vec3 atB = glm::mix(sb.sweptStart, sb.sweptEnd, u);
    const Vec3 between = atA - atB;
    const float length = glm::length(between);
    const Vec3 normal = length > 1e-6f ? between / length : kUp;
    // The point lies on b's surface, and the normal runs from b toward a.
    touches.Offer(ca, cb, atB + normal * sb.sweptRadius, normal, 0);
}

}  // namespace engine
