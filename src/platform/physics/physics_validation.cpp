/*
 * Checks that the lists, slots, flags and links of a physics world agree with each other, and
 * changes nothing. Validate walks the bodies, then the volumes, checking each entry against the
 * slot, list or owner it claims and counting the flags it meets. Those counts are then held
 * against the lengths of the lists and queues, which exposes entries that no registered body or
 * volume accounts for. AssertUnlocked stands apart and guards changes made during a step.
 */
#include "platform/base/assertion.h"
#include "platform/physics/body_state.h"
#include "platform/physics/collider.h"
#include "platform/physics/collider_state.h"
#include "platform/physics/physics_body.h"
#include "platform/physics/physics_world_impl.h"

#include <algorithm>

namespace engine {

namespace {

template <class T>
bool Holds(const std::vector<T*>& list, const T* item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

// A queue holds each of its entries once and each is marked as in it; with the count of the
// marked equal to its length, it holds exactly the marked.
template <class T, class Marked>
void CheckQueue(const std::vector<T*>& queue, std::size_t marked, const Marked& isMarked,
                const char* fault) {
    GUNNER_ASSERT(queue.size() == marked, fault);
    // Sorting a copy brings equal pointers side by side for adjacent_find and leaves the order in
    // which the queue is served untouched.
    std::vector<T*> sorted = queue;
    std::sort(sorted.begin(), sorted.end());
    GUNNER_ASSERT(std::adjacent_find(sorted.begin(), sorted.end()) == sorted.end(), fault);
    for (const T* entry : queue) {
        GUNNER_ASSERT(isMarked(*entry), fault);
    }
}

}  // namespace

// The caller's text for the change doubles as the assertion message, so the failure names what was
// attempted during the step.
void PhysicsWorld::Impl::AssertUnlocked(const char* change) const {
    GUNNER_ASSERT(!stepping, change);
}

void PhysicsWorld::Impl::Validate() const {
    // Everything below walks whole lists, and for each attached volume its body's list as well, so
    // other builds leave before any of it.
    if constexpr (!kAssertionsActive) {
        return;
    }
    // These counts close the gap left by the slot checks. With three bodies in Bullet and a list
    // of four, each body can be at its slot and pass, yet the fourth entry belongs to nobody; only
    // 3 against 4 shows it.
    std::size_t inBullet = 0;
    std::size_t recorded = 0;
    std::size_t queuedBodies = 0;
    std::size_t staleBodies = 0;
    for (std::size_t i = 0; i < bodies.size(); ++i) {
        const PhysicsBody& body = *bodies[i];
        const BodyState& s = body.state();
        GUNNER_ASSERT(s.world == &owner && s.slot == i, "a body's slot is not its place");
        // Being neither is allowed, as for a body waiting for its rebuild.
        GUNNER_ASSERT(!(s.inBullet && s.record), "a body both in Bullet and kept as a record");
        if (s.inBullet) {
            ++inBullet;
            // The range test comes first so that a bad slot fails the assertion instead of reading
            // past the end of the list.
            GUNNER_ASSERT(s.bulletSlot < bulletBodies.size() && bulletBodies[s.bulletSlot] == &body,
                          "a body in Bullet is not at its slot of the list");
        }
        if (s.record) {
            ++recorded;
            GUNNER_ASSERT(s.recordSlot < records.size() && records[s.recordSlot] == &body,
                          "a record is not at its slot of the list");
        }
        queuedBodies += s.queued ? 1 : 0;
        staleBodies += s.boundsStale ? 1 : 0;
        const Collider* previous = nullptr;
        for (const Collider* part : s.parts) {
            const ColliderState& p = part->state();
            GUNNER_ASSERT(p.world == &owner && p.attached && p.body == &body && !p.standalone,
                          "a body's part is not attached to it");
            // Ids must strictly rise, which also rules out a part listed twice: 4, 9, 9 fails
            // because 9 is not below 9.
            GUNNER_ASSERT(!previous || previous->state().id < p.id,
                          "a body's parts are not in creation order");
            previous = part;
        }
        // Followers differ from parts in having a Bullet object of their own. A volume's
        // standalone member thus tells which of the two lists it belongs in.
        for (const Collider* follower : s.followers) {
            const ColliderState& f = follower->state();
            GUNNER_ASSERT(f.world == &owner && f.attached && f.body == &body && f.standalone,
                          "a body's follower is not carried by it");
        }
    }
    GUNNER_ASSERT(inBullet == bulletBodies.size(), "the list of bodies in Bullet holds others");
    GUNNER_ASSERT(recorded == records.size(), "the record list holds others");
    // A queue entry must be registered here as well as marked, since the counts above were taken
    // over this world's bodies alone.
    const auto registeredBody = [this](const PhysicsBody& body, bool mark) {
        return body.state().world == &owner && mark;
    };
    CheckQueue(
        rebuildQueue, queuedBodies,
        [&](const PhysicsBody& b) { return registeredBody(b, b.state().queued); },
        "the rebuild queue and the bodies marked queued differ");
    CheckQueue(
        staleBounds, staleBodies,
        [&](const PhysicsBody& b) { return registeredBody(b, b.state().boundsStale); },
        "the stale list and the bodies marked stale differ");

    std::size_t queuedVolumes = 0;
    for (std::size_t i = 0; i < colliders.size(); ++i) {
        const Collider& collider = *colliders[i];
        const ColliderState& s = collider.state();
        GUNNER_ASSERT(s.world == &owner && s.slot == i, "a volume's slot is not its place");
        // Each volume must be found under its own id. Together with the size check after the loop
        // this makes map and list match one to one: five volumes and six map entries would fail
        // there.
        const auto found = byId.find(s.id);
        GUNNER_ASSERT(found != byId.end() && found->second == &collider,
                      "a volume is missing from the map by id");
        queuedVolumes += s.queued ? 1 : 0;
        // The body loop went from lists to volumes; this goes back from the volume to its body's
        // list, and so catches a volume that names a body which has forgotten it. A volume
        // attached without a body passes.
        if (s.attached && s.body) {
            GUNNER_ASSERT(s.body->state().world == &owner,
                          "a volume is attached to a body of no world");
            const BodyState& b = s.body->state();
            GUNNER_ASSERT(s.standalone ? Holds(b.followers, &collider) : Holds(b.parts, &collider),
                          "a volume's body does not list it");
        }
        // The reverse may hold: a part is attached but has no object of its own, because it lives
        // in its body's shape.
        GUNNER_ASSERT(!s.standalone || s.attached, "a volume holds a Bullet object unattached");
    }
    GUNNER_ASSERT(byId.size() == colliders.size(), "the map by id holds volumes gone");
    CheckQueue(
        attachQueue, queuedVolumes,
        [this](const Collider& c) { return c.state().world == &owner && c.state().queued; },
        "the attach queue and the volumes marked queued differ");
    for (const Collider* plane : solidPlanes) {
        GUNNER_ASSERT(plane->state().world == &owner && plane->state().standalone,
                      "a solid plane is not registered and placed");
    }
}

}  // namespace engine
