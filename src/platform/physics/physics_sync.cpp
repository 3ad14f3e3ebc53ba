/*
 * Carries placements both ways between the engine's Transforms and Bullet. Inward,
 * OnPlacementMoved gathers moved placements and SyncIn hands them to SyncVolume and SyncBody, with
 * a Flush in between so that queued attachments and rebuilds are served before bodies are placed.
 * Outward, WriteBack copies what Bullet moved to the objects and records the new versions, so the
 * next SyncIn does not take those writes for moves made by code. What is out of date is decided by
 * comparing versions and the built values kept in ColliderState and BodyState. Stale body bounds
 * collect in staleBounds until RefreshBounds.
 */
#include "platform/base/watched.h"
#include "platform/core/game_object.h"
#include "platform/physics/body_state.h"
#include "platform/physics/bullet_math.h"
#include "platform/physics/collider.h"
#include "platform/physics/collider_state.h"
#include "platform/physics/physics_body.h"
#include "platform/physics/physics_world_impl.h"
#include "platform/physics/shape_factory.h"

#include <algorithm>

namespace engine {

// Takes the greatest local version from the part's placement up to, but not including, the body's.
// With 7 on the part and 9 on a parent between them it gives 9; a part on the body's own object
// gives 0. Moving the body itself leaves the result alone, which tells a part shifted within its
// body from one merely carried along.
std::uint64_t PhysicsWorld::Impl::NewestLocalPlacement(const Collider& part,
                                                       const PhysicsBody& body) {
    std::uint64_t newest = 0;
    for (const Transform* at = &part.transform(); at && at != &body.transform();
         at = at->parent()) {
        newest = std::max(newest, at->localVersion());
    }
    return newest;
}

// Only placements that told of a move are looked at, unless a watched field changed somewhere
// (a volume's shape, centre or trigger flag, a body's mass, an object's layer) or the world's
// gravity did: then every volume and body is compared with what Bullet was given.
void PhysicsWorld::Impl::SyncIn() {
    // The swap leaves moved empty, as settling was cleared by the last sync, so a move told of
    // during this one waits for the next instead of growing the list being walked.
    settling.swap(moved);
    for (Transform* placement : settling) {
        placement->ForgetMove();
    }
    if (WatchedChanges() != seenChanges || owner.gravity != seenGravity) {
        seenChanges = WatchedChanges();
        seenGravity = owner.gravity;
        for (std::size_t i = 0; i < colliders.size(); ++i) {
            SyncVolume(*colliders[i]);
        }
        // Volumes go first because SyncVolume may queue attachments and rebuilds. Serving them
        // here lets SyncBody see the bodies as they then stand.
        Flush();
        for (std::size_t i = 0; i < bodies.size(); ++i) {
            SyncBody(*bodies[i]);
        }
    } else {
        for (Transform* placement : settling) {
            ForEachRegisteredOn<Collider>(*placement,
                                          [this](Collider& collider) { SyncVolume(collider); });
        }
        Flush();
        for (Transform* placement : settling) {
            ForEachRegisteredOn<PhysicsBody>(*placement,
                                             [this](PhysicsBody& body) { SyncBody(body); });
        }
    }
    settling.clear();
}

// Refuses the one placement WritePlacement is writing at that moment; without this each stepped
// body would come back as a move to sync.
bool PhysicsWorld::Impl::OnPlacementMoved(Transform& placement) {
    if (&placement == writingBack) {
        return false;
    }
    moved.push_back(&placement);
    return true;
}

void PhysicsWorld::Impl::Watch(Transform& placement) {
    placement.AddWatch(*this);
}

void PhysicsWorld::Impl::Unwatch(Transform& placement) {
    if (placement.RemoveWatch()) {
        // Drops the pointer from the pending moves, or the next SyncIn would still visit a
        // placement that is no longer watched.
        std::erase(moved, &placement);
    }
}

// Checks run from the costliest change to the cheapest: a new trigger flag, layer or owner needs a
// fresh attachment, a new shape or scale a new Bullet shape, and a new centre or place often just
// a new transform. An unattached volume has nothing in Bullet to compare with.
void PhysicsWorld::Impl::SyncVolume(Collider& collider) {
    ColliderState& s = collider.state();
    if (!s.attached) {
        return;
    }
    if (collider.isTrigger != s.builtTrigger || collider.object().layer() != s.builtLayer) {
        QueueAttach(collider);
        return;
    }
    const std::uint64_t version = collider.transform().version();
    const bool moved = version != s.syncedVersion;
    // An unmoved volume keeps its built scale, so it compares equal below without working out
    // lossyScale.
    Vec3 scale = s.builtScale;
    if (moved) {
        // A move may also be a new parent, or a new scale.
        if (OwnerOf(collider) != s.body) {
            QueueAttach(collider);
            return;
        }
        scale = collider.transform().lossyScale();
    }
    const ColliderShape shape = collider.shape();
    // Scale is baked into the Bullet shape. A parent going from scale 1 to 2 therefore counts as a
    // reshape even though the collider's own fields are unchanged.
    const bool reshaped = shape != s.builtShape || scale != s.builtScale;
    const bool recentred = collider.center != s.builtCenter;
    if (!moved && !reshaped && !recentred) {
        return;
    }
    s.syncedVersion = version;
    s.builtCenter = collider.center;
    if (s.standalone) {
        if (reshaped) {
            QueueAttach(collider);
            return;
        }
        PlaceStandalone(collider);
    } else if (s.body) {
        BodyState& body = s.body->state();
        if (reshaped) {
            s.shape = MakeBulletShape(shape.Scaled(scale));
            s.shape->setUserPointer(&collider);
            s.builtShape = shape;
            s.builtScale = scale;
            TakeOut(*s.body);
            QueueRebuild(*s.body);
        } else if (body.compound && !body.queued &&
                   (recentred || NewestLocalPlacement(collider, *s.body) != s.placedInBody)) {
            // A part's index in parts is also its child index in the compound, so the two must
            // keep the same order.
            PlacePart(*s.body, static_cast<std::size_t>(
                                   std::find(body.parts.begin(), body.parts.end(), &collider) -
                                   body.parts.begin()));
        } else if (!body.compound && recentred) {
            // Without a compound there is no child transform to shift, so a new centre means
            // building the body again.
            TakeOut(*s.body);
            QueueRebuild(*s.body);
        }
    }
}

void PhysicsWorld::Impl::PlaceStandalone(Collider& collider) {
    btCollisionObject& object = *collider.state().standalone;
    const Transform& t = collider.transform();
    // The centre is a local point and passes through the whole placement, while the object takes
    // only the rotation from it. Its bounds are refreshed at once, not through staleBounds.
    object.setWorldTransform(ToBullet(t.rotation(), t.TransformPoint(collider.center)));
    bullet.updateSingleAabb(&object);
}

void PhysicsWorld::Impl::PlacePart(PhysicsBody& body, std::size_t part) {
    BodyState& s = body.state();
    Collider& collider = *s.parts[part];
    collider.state().placedInBody = NewestLocalPlacement(collider, body);
    const Transform& bodyPlace = body.transform();
    const Transform& partPlace = collider.transform();
    // The part's world placement seen from the body: with an unturned body at x = 10 and the
    // part's centre at x = 12, the child sits at x = 2. No scale enters here, since the shape
    // already carries it.
    const btTransform local =
        ToBullet(bodyPlace.rotation(), bodyPlace.position()).inverse() *
        ToBullet(partPlace.rotation(), partPlace.TransformPoint(collider.center));
    const btTransform& current = s.compound->getChildTransform(static_cast<int>(part));
    // The distance is compared squared, so 1e-12 stands for a gap of 1e-6 units. This keeps
    // rounding in the world placements from causing updates. A quaternion and its negation are the
    // same turn but give a dot near -1, which merely costs one update.
    const bool same = (current.getOrigin() - local.getOrigin()).length2() < 1e-12f &&
                      current.getRotation().dot(local.getRotation()) > 1 - 1e-7f;
    if (!same) {
        s.compound->updateChildTransform(static_cast<int>(part), local, true);
        MarkBoundsStale(body);
    }
}

void PhysicsWorld::Impl::SyncBody(PhysicsBody& body) {
    BodyState& s = body.state();
    // A body that is neither in Bullet nor a record, such as one taken out to wait for its
    // rebuild, has nothing to bring up to date.
    if (!s.inBullet && !s.record) {
        return;
    }
    if (body.isKinematic != s.builtKinematic) {
        Rebuild(body);
        return;
    }
    if (body.mass != s.builtMass || body.useGravity != s.builtGravity ||
        owner.gravity != s.builtGravityVector) {
        Configure(body);
    }
    // WritePlacement stores the version it leaves behind, so a difference here means something
    // else has moved the object since.
    if (body.transform().version() != s.syncedVersion) {
        Teleport(body);
    }
}

void PhysicsWorld::Impl::Teleport(PhysicsBody& body) {
    BodyState& s = body.state();
    const Transform& t = body.transform();
    const btTransform placement = ToBullet(t.rotation(), t.position());
    s.rigid->setWorldTransform(placement);
    // Matching placed to the new placement makes WritePlacement see no change until Bullet itself
    // moves the body.
    s.placed = placement;
    if (!body.isKinematic) {
        // A kinematic body keeps its last stepped placement there: Bullet takes its velocity
        // from the difference.
        s.rigid->setInterpolationWorldTransform(placement);
        // A sleeping body would otherwise hang where it was put, even in mid-air.
        s.rigid->activate(true);
    }
    MarkBoundsStale(body);
    s.syncedVersion = t.version();
}

// Bounds are brought up to date once, before the next step or query, however many of the
// body's parts moved.
void PhysicsWorld::Impl::MarkBoundsStale(PhysicsBody& body) {
    BodyState& s = body.state();
    // The flag keeps a body in the list once however often it moves. Records are left out, as
    // Bullet's world holds no bounds for them.
    if (s.inBullet && !s.boundsStale) {
        s.boundsStale = true;
        staleBounds.push_back(&body);
    }
}

void PhysicsWorld::Impl::RefreshBounds() {
    for (PhysicsBody* body : staleBounds) {
        bullet.updateSingleAabb(body->state().rigid.get());
        // Flag and list are cleared together; a flag left set would stop the body from being
        // listed again.
        body->state().boundsStale = false;
    }
    staleBounds.clear();
}

// Rounds write themselves back as they are swept; of Bullet's bodies only those it moves can
// have moved.
void PhysicsWorld::Impl::WriteBack() {
    for (PhysicsBody* body : bulletBodies) {
        const BodyState& s = body->state();
        if (s.builtKinematic || !s.rigid->isActive()) {
            continue;
        }
        if (WritePlacement(*body)) {
            MarkBoundsStale(*body);
        }
    }
}

bool PhysicsWorld::Impl::WritePlacement(PhysicsBody& body) {
    BodyState& s = body.state();
    const btTransform& placement = s.rigid->getWorldTransform();
    // Exact comparison is enough, because placed is a copy of an earlier placement and not a
    // recomputed value.
    if (placement == s.placed) {
        return false;
    }
    Transform& t = body.transform();
    // Bullet has the body and its parts there already: the move is not one to tell of, unless a
    // trigger on the same object must follow. Volumes beneath it hear of it as ever.
    writingBack = s.followers.empty() ? &t : nullptr;
    if (placement.getBasis() == s.placed.getBasis()) {
        t.SetPosition(ToEngine(placement.getOrigin()));  // not turned: most rounds
    } else {
        t.SetPositionAndRotation(ToEngine(placement.getOrigin()),
                                 ToEngine(placement.getRotation()));
    }
    writingBack = nullptr;
    s.placed = placement;
    // Read after the write, which changes the version; read earlier, it would make the next
    // SyncBody teleport the body onto itself.
    s.syncedVersion = t.version();
    // The parts moved along with the body, so their versions changed too. Recording them spares
    // SyncVolume from treating each part as moved.
    for (Collider* part : s.parts) {
        part->state().syncedVersion = part->transform().version();
    }
    return true;
}

}  // namespace engine
