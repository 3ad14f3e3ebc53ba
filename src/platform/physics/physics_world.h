#pragma once

// The physics of a World, on Bullet. It steps once a tick by the tick's game time (1/60 s at
// a time scale of 1) and not while the time scale is 0. Each step:
//   1. placements that code changed go to their bodies and volumes;
//   2. small fast bodies (see PhysicsBody) move, each swept by one ray, then the world steps
//      (gravity, forces, contacts, continuous collision);
//   3. moved bodies write their placements back;
//   4. touching pairs (as the step found them where it started) are compared with the
//      previous step's and kept as events: each new touch an OnContactEnter (two solid
//      volumes) or OnTriggerEnter (a trigger and any volume), each ended overlap with a
//      trigger an OnTriggerExit;
//   5. once Bullet is done, the events are sent in that order. Both sides hear of a touch,
//      whatever the first did to its own object; a volume an earlier event's behaviour took
//      out of the world hears and causes no more.
// No behaviour runs while Bullet steps: bodies and volumes added or removed then stop
// assertion builds, which also check the whole bookkeeping after every such change and step,
// and every value that enters Bullet for being finite.
// Events go to the enabled behaviours of the volume's object and, when different, of its
// body's object; pairs are taken in creation order of their volumes, so a seeded run repeats
// exactly. A pair only touches when at least one side has a body, its layers collide and it
// is not ignored. Objects that are inactive or waiting for removal send and get nothing.
// The world runs pending start-up steps before each fixed step, so every behaviour has started
// before it hears of a touch.
//
// Queries see the placements as they are at the call.

#include "platform/core/world.h"
#include "platform/physics/layer_mask.h"
#include "platform/physics/raycast_hit.h"

#include <memory>
#include <vector>

namespace engine {

class Collider;
class PhysicsBody;

class PhysicsWorld : public System {
public:
    PhysicsWorld();
    ~PhysicsWorld() override;

    // The world's physics, added on first use.
    static PhysicsWorld& Of(World& world);

    Vec3 gravity{0, -9.81f, 0};

    // The nearest volume along the ray within `maxDistance`.
    bool Raycast(Vec3 origin, Vec3 direction, RaycastHit& hit, float maxDistance,
                 LayerMask mask = kDefaultLayers, QueryTriggers triggers = QueryTriggers::Collide);
    // The first volume on the line from `from` to `to`.
    bool Linecast(Vec3 from, Vec3 to, RaycastHit& hit, LayerMask mask = kDefaultLayers,
                  QueryTriggers triggers = QueryTriggers::Collide);
    // The first volume a sphere meets moving along `direction`; volumes it overlaps at the
    // start are not reported.
    bool SphereCast(Vec3 origin, float radius, Vec3 direction, RaycastHit& hit, float maxDistance,
                    LayerMask mask = kDefaultLayers,
                    QueryTriggers triggers = QueryTriggers::Collide);
    // Every volume with a part within `radius` of `centre`, in creation order.
    std::vector<Collider*> OverlapSphere(Vec3 centre, float radius, LayerMask mask = kAllLayers,
                                         QueryTriggers triggers = QueryTriggers::Collide);

    // The pair never touches (no push, no event) until either leaves the world (removed,
    // disabled or deactivated); a touch in progress ends without an event.
    void IgnoreCollision(Collider& a, Collider& b, bool ignore = true);
    bool IsIgnoring(const Collider& a, const Collider& b) const;
    // The layer collision matrix; every pair of layers collides by default.
    void SetLayersCollide(int a, int b, bool collide);
    bool LayersCollide(int a, int b) const;

    void FixedStep(World& world, float step) override;

    std::size_t bodyCount() const;
    std::size_t colliderCount() const;

    // Engine use: bodies and volumes are in the world while enabled on an active object.
    void Add(PhysicsBody& body);
    void Remove(PhysicsBody& body);
    void Add(Collider& collider);
    void Remove(Collider& collider);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
