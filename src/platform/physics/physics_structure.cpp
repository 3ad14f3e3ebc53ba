/*
 * Keeps Bullet's objects matched to the registered bodies and volumes. Adding, removing or
 * changing one mostly just queues work; Flush then attaches the queued volumes and rebuilds the
 * queued bodies. A solid volume under a body becomes a part of that body's shape, while triggers
 * and volumes without a body get a collision object of their own. A rebuilt body goes either into
 * Bullet's world or, when it is a small fast sphere, into the separate list of records. Shapes
 * belong to the volumes and Bullet holds plain pointers to them, so objects must let go of a shape
 * before it is freed.
 */
#include "platform/base/assertion.h"
#include "platform/core/game_object.h"
#include "platform/physics/body_state.h"
#include "platform/physics/bullet_math.h"
#include "platform/physics/bullet_objects.h"
#include "platform/physics/collider.h"
#include "platform/physics/collider_state.h"
#include "platform/physics/physics_body.h"
#include "platform/physics/physics_world_impl.h"
#include "platform/physics/shape_factory.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Bullet reads a mass of 0 as immovable, so a dynamic body's mass is kept above it.
constexpr float kSmallestMass = 1e-6f;

// Scale is left out because it is already built into the volumes' shapes.
btTransform BodyPlacement(const PhysicsBody& body) {
    const Transform& t = body.transform();
    return ToBullet(t.rotation(), t.position());
}

btTransform VolumePlacement(const Collider& collider) {
    const Transform& t = collider.transform();
    return ToBullet(t.rotation(), t.TransformPoint(collider.center));
}

// A part's placement in its body's space.
btTransform PartPlacement(const PhysicsBody& body, const Collider& part) {
    return BodyPlacement(body).inverse() * VolumePlacement(part);
}

// Removes in constant time by moving the last item into the gap: taking slot 1 out of four moves
// the item from slot 3 to slot 1. The order of the list is lost, and the slot must be the item's
// current one. Removing the last item works too, as it is then written over itself and popped.
template <class T>
void SwapRemove(std::vector<T*>& list, std::size_t slot) {
    T* last = list.back();
    list[slot] = last;
    last->state().slot = slot;
    list.pop_back();
}

}  // namespace

// Records have a slot number of their own because a body in this list is also in `bodies`, under a
// different slot.
void PhysicsWorld::Impl::SwapRemoveRecord(std::size_t slot) {
    PhysicsBody* last = records.back();
    records[slot] = last;
    last->state().recordSlot = slot;
    records.pop_back();
}

PhysicsWorld::Impl::Impl(PhysicsWorld& world)
    : owner(world),
      dispatcher(configuration, rules, touches),
      bullet(&dispatcher, &broadphase, &solver, &configuration),
      filter(rules) {
    // Several contact points from the first touch, so boxes land flat instead of on a corner.
    configuration.setPlaneConvexMultipointIterations();
    configuration.setConvexConvexMultipointIterations();
    broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&filter);
    // Pairs are found once per step, not again each time a moved body's bounds are set: in a
    // crowd every body moves every frame, and each update would look up all its pairs anew.
    broadphase.m_deferedcollide = true;
    bullet.setGravity(ToBullet(world.gravity));
}

// Components may outlive the physics world, so each is left looking unregistered; a later
// OnDisable of a body then finds no world and does nothing. TakeOut does not change `bodies`, so
// the loop over it stays valid.
PhysicsWorld::Impl::~Impl() {
    for (PhysicsBody* body : bodies) {
        Unwatch(body->transform());
        TakeOut(*body);
        body->state().world = nullptr;
        body->state().parts.clear();
        body->state().followers.clear();
    }
    for (Collider* collider : colliders) {
        Unwatch(collider->transform());
        ColliderState& s = collider->state();
        if (s.standalone) {
            bullet.removeCollisionObject(s.standalone.get());
            s.standalone.reset();
        }
        s.world = nullptr;
        s.rules = nullptr;
        s.attached = false;
        s.body = nullptr;
    }
}

bool PhysicsWorld::Impl::Registered(const Collider& collider) const {
    // Compared with this world, so a volume registered in another one does not count.
    return collider.state().world == &owner;
}

// Finds the nearest registered body, starting at the volume's own object and going up through its
// parents. Disabled bodies are passed over because their world is null, and planes never belong to
// a body.
PhysicsBody* PhysicsWorld::Impl::OwnerOf(const Collider& collider) const {
    if (collider.shape().kind == ColliderShape::Kind::Plane) {
        return nullptr;
    }
    for (const Transform* at = &collider.transform(); at; at = at->parent()) {
        for (const auto& component : at->object().components()) {
            auto* body = ComponentAs<PhysicsBody>(component.get());
            if (body && body->state().world == &owner) {
                return body;
            }
        }
    }
    return nullptr;
}

// Returns null for a volume not yet attached, and for a part whose body is outside Bullet's world,
// either awaiting its rebuild or swept as a fast body.
btCollisionObject* PhysicsWorld::Impl::BulletObjectOf(const Collider& collider) const {
    const ColliderState& s = collider.state();
    if (!s.attached) {
        return nullptr;
    }
    if (s.standalone) {
        return s.standalone.get();
    }
    return s.body && s.body->state().inBullet ? s.body->state().rigid.get() : nullptr;
}

// Makes Bullet drop what it holds about two volumes after the rules between them change. Bullet
// asks the filter when a pair is formed, so an existing pair would otherwise live on. Parts of the
// same body share one object and have no pair.
void PhysicsWorld::Impl::Separate(const Collider& a, const Collider& b) {
    btCollisionObject* first = BulletObjectOf(a);
    btCollisionObject* second = BulletObjectOf(b);
    if (!first || !second || first == second) {
        return;
    }
    btOverlappingPairCache& pairs = *broadphase.getOverlappingPairCache();
    btBroadphaseProxy* x = first->getBroadphaseHandle();
    btBroadphaseProxy* y = second->getBroadphaseHandle();
    btBroadphasePair* pair = pairs.findPair(x, y);
    if (!pair) {
        return;
    }
    if (filter.needBroadphaseCollision(x, y)) {
        // Other parts of the two may still touch: only forget the contacts found so far.
        pairs.cleanOverlappingPair(*pair, &dispatcher);
    } else {
        pairs.removeOverlappingPair(x, y, &dispatcher);
    }
}

// --- registration ------------------------------------------------------------------------------

void PhysicsWorld::Impl::AddBody(PhysicsBody& body) {
    AssertUnlocked("a body added while the physics steps");
    BodyState& s = body.state();
    s.world = &owner;
    s.slot = bodies.size();
    bodies.push_back(&body);
    Watch(body.transform());
    MarkAsBody(*s.rigid, body);
    // QueueRebuild skips a body whose world is not set, so this has to follow that assignment. A
    // body without volumes is built as well, with the empty shape.
    QueueRebuild(body);
    // Volumes beneath it that were static or part of an outer body now belong to it.
    for (Collider* collider : body.object().GetComponentsInChildren<Collider>()) {
        if (Registered(*collider)) {
            QueueAttach(*collider);
        }
    }
}

// Takes a body out and queues its volumes again, so that the next Flush gives them to an outer
// body or makes them static. TakeOut comes first so that the rigid body lets go of the part
// shapes.
void PhysicsWorld::Impl::RemoveBody(PhysicsBody& body) {
    AssertUnlocked("a body removed while the physics steps");
    BodyState& s = body.state();
    TakeOut(body);
    if (s.queued) {
        std::erase(rebuildQueue, &body);
        s.queued = false;
    }
    // Parts are released by hand because Detach would erase from this list during the loop and
    // queue the departing body again.
    for (Collider* part : s.parts) {
        part->state().attached = false;
        part->state().body = nullptr;
        QueueAttach(*part);
    }
    for (Collider* follower : s.followers) {
        ColliderState& f = follower->state();
        // The object must leave Bullet's world before it is freed.
        bullet.removeCollisionObject(f.standalone.get());
        f.standalone.reset();
        f.attached = false;
        f.body = nullptr;
        QueueAttach(*follower);
    }
    s.parts.clear();
    s.followers.clear();
    s.compound.reset();
    SwapRemove(bodies, s.slot);
    Unwatch(body.transform());
    s.world = nullptr;
}

void PhysicsWorld::Impl::AddCollider(Collider& collider) {
    AssertUnlocked("a volume added while the physics steps");
    ColliderState& s = collider.state();
    s.world = &owner;
    s.rules = &rules;
    s.slot = colliders.size();
    colliders.push_back(&collider);
    byId[s.id] = &collider;
    Watch(collider.transform());
    // The shape and the Bullet object are made at the next Flush, not here.
    QueueAttach(collider);
}

void PhysicsWorld::Impl::RemoveCollider(Collider& collider) {
    AssertUnlocked("a volume removed while the physics steps");
    ColliderState& s = collider.state();
    // Ignored pairs end with the volume's time in the world, so short-lived rounds do not pile
    // up in the lists of the volumes they were kept from.
    for (std::uint64_t other : s.ignored) {
        if (const auto found = byId.find(other); found != byId.end()) {
            found->second->state().ignored.erase(s.id);
        }
    }
    s.ignored.clear();
    byId.erase(s.id);
    touches.Forget(collider);
    // May queue the body for a rebuild without this volume. It must come before the shape is freed
    // below, since a Bullet object or compound may still point at that shape.
    Detach(collider);
    if (s.queued) {
        std::erase(attachQueue, &collider);
        s.queued = false;
    }
    SwapRemove(colliders, s.slot);
    Unwatch(collider.transform());
    s.shape.reset();
    s.world = nullptr;
    s.rules = nullptr;
}

// The flag keeps a volume from being queued twice, so several changes before a Flush cost one
// attach.
void PhysicsWorld::Impl::QueueAttach(Collider& collider) {
    ColliderState& s = collider.state();
    if (!s.queued) {
        s.queued = true;
        attachQueue.push_back(&collider);
    }
}

void PhysicsWorld::Impl::QueueRebuild(PhysicsBody& body) {
    BodyState& s = body.state();
    if (!s.queued && s.world == &owner) {
        s.queued = true;
        rebuildQueue.push_back(&body);
    }
}

// Volumes go first because attaching them queues their bodies. Five new volumes on one body are
// attached one by one, but the body is rebuilt once.
void PhysicsWorld::Impl::Flush() {
    while (!attachQueue.empty() || !rebuildQueue.empty()) {
        // The list is moved out before it is walked, so anything queued meanwhile lands in a fresh
        // list and is handled by a later pass of the outer loop.
        std::vector<Collider*> volumes = std::move(attachQueue);
        attachQueue.clear();
        for (Collider* collider : volumes) {
            collider->state().queued = false;
            Attach(*collider);
        }
        std::vector<PhysicsBody*> pending = std::move(rebuildQueue);
        rebuildQueue.clear();
        for (PhysicsBody* body : pending) {
            body->state().queued = false;
            Rebuild(*body);
        }
    }
}

// --- volumes -----------------------------------------------------------------------------------

void PhysicsWorld::Impl::Attach(Collider& collider) {
    // The old shape must be out of use before s.shape is replaced below.
    Detach(collider);
    ColliderState& s = collider.state();
    const ColliderShape shape = collider.shape();
    const Vec3 scale = collider.transform().lossyScale();
    s.shape = MakeBulletShape(shape.Scaled(scale));
    s.shape->setUserPointer(&collider);
    // These record what the shape was built from; Configure and Rebuild read them instead of the
    // volume's present settings.
    s.builtShape = shape;
    s.builtScale = scale;
    s.builtCenter = collider.center;
    s.builtTrigger = collider.isTrigger;
    s.builtLayer = collider.object().layer();
    s.body = OwnerOf(collider);
    s.syncedVersion = collider.transform().version();
    s.attached = true;

    if (s.body && !collider.isTrigger) {
        // Parts are sorted by id, so their order in the compound does not depend on the order of
        // attaching. With ids 3 and 9 present, 5 goes between them.
        auto& parts = s.body->state().parts;
        auto at = std::lower_bound(
            parts.begin(), parts.end(), s.id,
            [](const Collider* c, std::uint64_t id) { return c->state().id < id; });
        parts.insert(at, &collider);
        // The body stays out of Bullet until Flush rebuilds it with the new part.
        TakeOut(*s.body);
        QueueRebuild(*s.body);
        return;
    }

    s.standalone = std::make_unique<btCollisionObject>();
    btCollisionObject& object = *s.standalone;
    object.setCollisionShape(s.shape.get());
    MarkAsVolume(object, collider);
    int flags = 0;
    if (collider.isTrigger) {
        // Bullet still finds contacts with such an object but does not push anything apart.
        flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    }
    if (s.body) {
        // A trigger carried by a body: moved with it, never asleep.
        flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
        object.setActivationState(DISABLE_DEACTIVATION);
        s.body->state().followers.push_back(&collider);
    } else {
        flags |= btCollisionObject::CF_STATIC_OBJECT;
    }
    object.setCollisionFlags(flags);
    object.setWorldTransform(VolumePlacement(collider));
    // Planes never have a body, so solid ones come through here; Detach removes them from the list
    // again.
    if (shape.kind == ColliderShape::Kind::Plane && !collider.isTrigger) {
        solidPlanes.push_back(&collider);
    }
    // The volume's own layer is the group and the layers it collides with are the mask: layer 3
    // gives group 8. PairFilter tests these bits before it looks at volumes.
    const LayerMask layers = LayerBit(s.builtLayer);
    bullet.addCollisionObject(&object, static_cast<int>(layers),
                              static_cast<int>(rules.CollidesWith(layers)));
}

// Undoes Attach but keeps the shape, which Attach replaces or RemoveCollider frees. Calling it on
// an unattached volume does nothing.
void PhysicsWorld::Impl::Detach(Collider& collider) {
    ColliderState& s = collider.state();
    if (!s.attached) {
        return;
    }
    s.attached = false;
    if (s.standalone) {
        bullet.removeCollisionObject(s.standalone.get());
        s.standalone.reset();
        std::erase(solidPlanes, &collider);
        if (s.body) {
            std::erase(s.body->state().followers, &collider);
        }
    } else if (s.body) {
        std::erase(s.body->state().parts, &collider);
        // The compound holds a plain pointer to this part's shape, so it is dropped now instead of
        // at the rebuild.
        TakeOut(*s.body);
        QueueRebuild(*s.body);
    }
    s.body = nullptr;
}

// --- bodies ------------------------------------------------------------------------------------

void PhysicsWorld::Impl::TakeOut(PhysicsBody& body) {
    // Each piece of state is guarded by its own flag, so taking out a body that is already out
    // does no harm.
    BodyState& s = body.state();
    if (s.inBullet) {
        bullet.removeRigidBody(s.rigid.get());
        PhysicsBody* last = bulletBodies.back();
        bulletBodies[s.bulletSlot] = last;
        last->state().bulletSlot = s.bulletSlot;
        bulletBodies.pop_back();
        s.inBullet = false;
    }
    if (s.boundsStale) {
        std::erase(staleBounds, &body);
        s.boundsStale = false;
    }
    if (s.record) {
        SwapRemoveRecord(s.recordSlot);
        s.record = false;
    }
    // Bullet must not keep pointers to the shapes of volumes leaving the body.
    s.rigid->setCollisionShape(&s.empty);
    // Freed only once the rigid body no longer points at it.
    s.compound.reset();
}

// Builds the body's shape from its parts, sets its mass and flags, places it, then enters it in
// one of the two lists. Parts must already be attached, as their shapes are used here.
void PhysicsWorld::Impl::Rebuild(PhysicsBody& body) {
    TakeOut(body);
    BodyState& s = body.state();
    btCollisionShape* shape = &s.empty;
    // A single centred part on the body's own object sits exactly at the body's placement, so its
    // shape is used directly without a compound around it.
    if (s.parts.size() == 1 && &s.parts.front()->object() == &body.object() &&
        s.parts.front()->center == Vec3(0)) {
        shape = s.parts.front()->state().shape.get();
    } else if (!s.parts.empty()) {
        s.compound = std::make_unique<btCompoundShape>(false, static_cast<int>(s.parts.size()));
        for (Collider* part : s.parts) {
            s.compound->addChildShape(PartPlacement(body, *part), part->state().shape.get());
            part->state().placedInBody = NewestLocalPlacement(*part, body);
        }
        shape = s.compound.get();
    }
    s.rigid->setCollisionShape(shape);
    // Needs the shape set just above for the inertia, and decides s.swept, which is read further
    // down.
    Configure(body);

    const btTransform placement = BodyPlacement(body);
    s.rigid->setWorldTransform(placement);
    // Both transforms are set alike so that Bullet does not take the jump to the new place for
    // motion.
    s.rigid->setInterpolationWorldTransform(placement);
    s.placed = placement;
    s.syncedVersion = body.transform().version();
    for (Collider* part : s.parts) {
        part->state().syncedVersion = part->transform().version();
    }
    s.rigid->activate(true);
    // Fast bodies stay out of Bullet's world; their rigid body still holds mass and velocity.
    if (s.swept) {
        s.record = true;
        s.recordSlot = records.size();
        records.push_back(&body);
        return;
    }
    // The group is the union of the parts' layers: layers 2 and 5 give 4 + 32 = 36. PairFilter
    // then checks the single volumes. A body without parts has group 0 and meets nothing.
    LayerMask layers = 0;
    for (Collider* part : s.parts) {
        layers |= LayerBit(part->state().builtLayer);
    }
    bullet.addRigidBody(s.rigid.get(), static_cast<int>(layers),
                        static_cast<int>(rules.CollidesWith(layers)));
    s.inBullet = true;
    s.bulletSlot = bulletBodies.size();
    bulletBodies.push_back(&body);
}

void PhysicsWorld::Impl::Configure(PhysicsBody& body) {
    BodyState& s = body.state();
    btRigidBody& rigid = *s.rigid;
    btCollisionShape* shape = rigid.getCollisionShape();
    s.builtMass = body.mass;
    s.builtKinematic = body.isKinematic;
    s.builtGravity = body.useGravity;
    s.builtGravityVector = owner.gravity;

    // Taken before setMassProps, which marks a massless body as static, and written back after it,
    // so a kinematic body does not keep that mark.
    int flags = rigid.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT;
    if (body.isKinematic) {
        flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
        rigid.setMassProps(0, btVector3(0, 0, 0));
        rigid.forceActivationState(DISABLE_DEACTIVATION);
    } else {
        GUNNER_ASSERT(std::isfinite(body.mass.get()), "a mass that is not finite given to Bullet");
        const float mass = std::max(body.mass.get(), kSmallestMass);
        btVector3 inertia(0, 0, 0);
        // Without volumes the inertia stays 0, which Bullet treats as a body that torque cannot
        // turn.
        if (shape != &s.empty) {
            shape->calculateLocalInertia(mass, inertia);
        }
        rigid.setMassProps(mass, inertia);
        // A body that was kinematic until now must be allowed to fall asleep again.
        if (rigid.getActivationState() == DISABLE_DEACTIVATION) {
            rigid.forceActivationState(ACTIVE_TAG);
        }
    }
    rigid.setCollisionFlags(flags);
    rigid.updateInertiaTensor();
    // Without this flag Bullet would put the world's gravity on the body when it is added, undoing
    // useGravity.
    rigid.setFlags(rigid.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    rigid.setGravity(body.useGravity ? ToBullet(owner.gravity) : btVector3(0, 0, 0));

    s.swept = false;
    if (!body.isKinematic && s.parts.size() == 1) {
        const Collider& part = *s.parts.front();
        const ColliderShape scaled = part.state().builtShape.Scaled(part.state().builtScale);
        // A sphere of radius 0.1 at scale 2 has radius 0.2 and is swept; at scale 3 it has 0.3 and
        // goes into Bullet like other bodies.
        if (scaled.kind == ColliderShape::Kind::Sphere &&
            scaled.extent.x <= PhysicsBody::kSweptRadius) {
            s.swept = true;
            s.sweptRadius = scaled.extent.x;
            s.sweptOffset = ToEngine(PartPlacement(body, part).getOrigin());
        }
    }
    // Other bodies use Bullet's own continuous collision once a step moves them by more than
    // half their thickness.
    float inner = 0;
    // For kinematic, swept and shapeless bodies `inner` stays 0, and a threshold of 0 turns
    // Bullet's continuous collision off.
    if (!body.isKinematic && !s.swept && shape != &s.empty) {
        btVector3 low;
        btVector3 high;
        shape->getAabb(btTransform::getIdentity(), low, high);
        const btVector3 half = (high - low) * 0.5f;
        inner = std::min({half.x(), half.y(), half.z()});
    }
    rigid.setCcdMotionThreshold(inner * 0.5f);
    rigid.setCcdSweptSphereRadius(inner * 0.5f);
}

}  // namespace engine
