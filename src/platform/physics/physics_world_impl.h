#pragma once

// The Bullet side of a PhysicsWorld (inside the physics folder only).

#include "platform/core/game_object.h"
#include "platform/physics/body_state.h"
#include "platform/physics/bullet_dynamics_world.h"
#include "platform/physics/collider.h"
#include "platform/physics/collider_state.h"
#include "platform/physics/collision_rules.h"
#include "platform/physics/fast_body_pairs.h"
#include "platform/physics/pair_filter.h"
#include "platform/physics/physics_body.h"
#include "platform/physics/physics_event.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/touch_tracker.h"
#include "platform/physics/volume_dispatcher.h"

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>
#include <BulletCollision/CollisionDispatch/btDefaultCollisionConfiguration.h>
#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace engine {

class Behaviour;
class Collider;
class PhysicsBody;
class VolumeFilter;

struct PhysicsWorld::Impl : PlacementWatcher {
    explicit Impl(PhysicsWorld& owner);
    ~Impl();

    // --- registration and structure (physics_structure.cpp) ---
    void AddBody(PhysicsBody& body);
    void RemoveBody(PhysicsBody& body);
    void AddCollider(Collider& collider);
    void RemoveCollider(Collider& collider);
    void QueueAttach(Collider& collider);
    void QueueRebuild(PhysicsBody& body);
    // Serves queued attachments and body rebuilds.
    void Flush();
    void Attach(Collider& collider);
    void Detach(Collider& collider);
    void Rebuild(PhysicsBody& body);
    void TakeOut(PhysicsBody& body);
    void SwapRemoveRecord(std::size_t slot);
    void Configure(PhysicsBody& body);
    // The registered body a volume belongs to (none for planes and static volumes).
    PhysicsBody* OwnerOf(const Collider& collider) const;
    bool Registered(const Collider& collider) const;
    // The Bullet object a volume is in, if it is placed.
    btCollisionObject* BulletObjectOf(const Collider& collider) const;
    // Drops what Bullet holds of a pair that may no longer touch.
    void Separate(const Collider& a, const Collider& b);

    // --- placements (physics_sync.cpp) ---
    // Brings Bullet up to date with placements and fields changed by code.
    void SyncIn();
    void SyncVolume(Collider& collider);
    void SyncBody(PhysicsBody& body);
    // Placements of registered volumes and bodies tell the world when they move.
    bool OnPlacementMoved(Transform& placement) override;
    void Watch(Transform& placement);
    void Unwatch(Transform& placement);
    // Each volume or body (T) on the placement's object that is registered here.
    template <class T, class Visit>
    void ForEachRegisteredOn(const Transform& placement, const Visit& visit);
    void Teleport(PhysicsBody& body);
    void PlaceStandalone(Collider& collider);
    void PlacePart(PhysicsBody& body, std::size_t part);
    // The newest local placement set between a part and its body (see ColliderState).
    static std::uint64_t NewestLocalPlacement(const Collider& part, const PhysicsBody& body);
    // Bounds of bodies moved since they were last brought up to date; sweeps and queries need
    // them current.
    void MarkBoundsStale(PhysicsBody& body);
    void RefreshBounds();
    void WriteBack();
    // The body's stepped placement to its object, if it moved; true when it did.
    bool WritePlacement(PhysicsBody& body);

    // --- the step (physics_step.cpp) ---
    // Steps Bullet and collects the touches as events, for Deliver once it is over.
    void Step(float step);
    void ForgetTriggerContacts();

    // --- small fast bodies, kept out of Bullet's world (fast_bodies.cpp) ---
    struct SweepHit {
        Collider* volume = nullptr;
        const btCollisionObject* object = nullptr;  // none for a plane
        btScalar fraction = 1;
        btVector3 normal{0, 0, 0};
        btVector3 point{0, 0, 0};
    };
    struct PlacedPlane {
        Collider* volume;
        btVector3 normal;
        btVector3 point;
    };
    void StepFastBodies(float step);
    void StepFastBody(PhysicsBody& body, float step);
    SweepHit Sweep(const Collider& mover, const btVector3& from, const btVector3& to);
    void PushTarget(const SweepHit& hit, const btRigidBody& mover, const btVector3& velocity);

    // --- events (physics_events.cpp) ---
    void GatherTouches();
    // The step's new and ended touches, as events in the order they are delivered.
    void CollectEvents();
    // Sends the collected events to behaviours, outside the step.
    void Deliver();
    bool Live(const Collider& collider) const;
    // The registered volume with this id, if it is live.
    Collider* LiveVolume(std::uint64_t id) const;
    Vec3 VelocityOf(const Collider& collider) const;
    template <class Call>
    void SendToSide(Collider& self, const Call& call);
    template <class Call>
    void SendToObject(GameObject& target, Collider& self, const Call& call);

    // --- checks of assertion builds (physics_validation.cpp) ---
    // The registration and structure changes are refused while Bullet steps.
    void AssertUnlocked(const char* change) const;
    // Checks the bookkeeping whole: every list against the slots its entries store, the volumes
    // by id, the queues against their flags, bodies against their parts; stops at the first
    // fault. Does nothing in other builds.
    void Validate() const;

    // --- queries (physics_queries.cpp) ---
    bool CastRay(Vec3 from, Vec3 to, const VolumeFilter& filter, RaycastHit& hit);

    PhysicsWorld& owner;
    btDefaultCollisionConfiguration configuration;
    // Before the dispatcher, which offers touches of triggers by these rules.
    CollisionRules rules;
    TouchTracker touches;
    VolumeDispatcher dispatcher;
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    BulletDynamicsWorld bullet;
    PairFilter filter;

    std::vector<PhysicsBody*> bodies;
    // Bodies in Bullet's world, and those kept as records instead.
    std::vector<PhysicsBody*> bulletBodies;
    std::vector<PhysicsBody*> records;
    std::vector<Collider*> nearTriggers;  // scratch list of one sweep
    std::vector<Collider*> solidPlanes;   // solid plane volumes in the world
    std::vector<PlacedPlane> planes;      // where they are this step
    FastBodyPairs fastPairs;
    std::vector<Collider*> colliders;
    std::unordered_map<std::uint64_t, Collider*> byId;  // the registered volumes by id
    std::vector<Collider*> attachQueue;
    std::vector<PhysicsBody*> rebuildQueue;
    std::vector<TouchPair> began;
    std::vector<TouchPair> ended;
    std::vector<PhysicsEvent> events;  // collected by the step, delivered after it
    bool stepping = false;             // while Bullet steps and the touches are gathered

    // Placements that moved since the last sync, and the list being synced.
    std::vector<Transform*> moved;
    std::vector<Transform*> settling;
    // The body placement being written back from Bullet, whose move is not news.
    const Transform* writingBack = nullptr;
    std::uint64_t seenChanges = 0;
    Vec3 seenGravity{0};
    // Bodies whose bounds Bullet must place again before the next step or query.
    std::vector<PhysicsBody*> staleBounds;
};

template <class T, class Visit>
void PhysicsWorld::Impl::ForEachRegisteredOn(const Transform& placement, const Visit& visit) {
    const auto& components = placement.object().components();
    for (std::size_t i = 0; i < components.size(); ++i) {
        T* registered = ComponentAs<T>(components[i].get());
        if (registered && registered->state().world == &owner) {
            visit(*registered);
        }
    }
}

}  // namespace engine
