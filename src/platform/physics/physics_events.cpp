/*
 * Turns the touches of a finished step into behaviour calls. GatherTouches offers Bullet's contact
 * points to the touch tracker, CollectEvents asks the tracker which pairs began and ended and
 * stores them as events, and Deliver sends those out once the step is over. Behaviours may remove
 * volumes or objects while they are being called, so events hold ids, and liveness is tested again
 * before each call.
 */
#include "platform/base/assertion.h"
#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/physics/body_state.h"
#include "platform/physics/bullet_math.h"
#include "platform/physics/bullet_objects.h"
#include "platform/physics/collider.h"
#include "platform/physics/collider_state.h"
#include "platform/physics/contact.h"
#include "platform/physics/physics_body.h"
#include "platform/physics/physics_world_impl.h"

namespace engine {

namespace {

// Looks at the object and its ancestors, since a child goes when a parent above it is removed.
bool RemovalPending(const GameObject& object) {
    for (const Transform* at = &object.transform(); at; at = at->parent()) {
        if (at->object().removalPending()) {
            return true;
        }
    }
    return false;
}

}  // namespace

void PhysicsWorld::Impl::GatherTouches() {
    const int manifolds = dispatcher.getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
        const int points = manifold.getNumContacts();
        // Bullet keeps a manifold while two objects' bounds overlap, even when their shapes do not
        // touch.
        if (points == 0) {
            continue;
        }
        for (int j = 0; j < points; ++j) {
            const btManifoldPoint& point = manifold.getContactPoint(j);
            // One manifold can cover several volumes of a compound body, so the volume is looked
            // up for each point by its part index.
            Collider* a = VolumeOf(manifold.getBody0(), point.m_index0);
            Collider* b = VolumeOf(manifold.getBody1(), point.m_index1);
            if (!a || !b || !rules.MayTouch(*a, *b)) {
                continue;
            }
            // Halfway between the two surfaces: heights of 0 and -0.02 give -0.01.
            const btVector3 middle =
                (point.getPositionWorldOnA() + point.getPositionWorldOnB()) * 0.5f;
            // Bullet's normal on B points toward A, which matches the order of the volumes passed
            // here.
            touches.Offer(*a, *b, ToEngine(middle), ToEngine(point.m_normalWorldOnB),
                          point.getDistance());
        }
    }
}

bool PhysicsWorld::Impl::Live(const Collider& collider) const {
    return Registered(collider) && collider.isActiveAndEnabled() &&
           !RemovalPending(collider.object());
}

Vec3 PhysicsWorld::Impl::VelocityOf(const Collider& collider) const {
    const PhysicsBody* body = collider.state().body;
    if (!body) {
        return Vec3(0);
    }
    if (body->isKinematic) {
        return body->velocity();
    }
    // The solver has already changed the velocity by the time events are collected, so a dynamic
    // body reports the one it had before the step. A ball that hit a wall at 5 reports 5, not its
    // rebound.
    return body->state().velocityBefore;
}

template <class Call>
void PhysicsWorld::Impl::SendToObject(GameObject& target, Collider& self, const Call& call) {
    // The size is read again on each pass because a call may add components, and the volume is
    // tested again because a call may remove or disable it.
    for (std::size_t i = 0; i < target.components().size(); ++i) {
        if (!Live(self)) {
            return;
        }
        auto* behaviour = ComponentAs<Behaviour>(target.components()[i].get());
        if (behaviour && behaviour->isActiveAndEnabled()) {
            call(*behaviour);
        }
    }
}

template <class Call>
void PhysicsWorld::Impl::SendToSide(Collider& self, const Call& call) {
    GameObject& own = self.object();
    SendToObject(own, self, call);
    // Read after the volume's own object has been served, as those calls may have detached the
    // volume from its body. When body and volume share an object, it is not served twice.
    PhysicsBody* body = self.state().body;
    if (body && &body->object() != &own) {
        SendToObject(body->object(), self, call);
    }
}

// Ended overlaps go first, so a volume passing from one trigger into the next ends inside.
void PhysicsWorld::Impl::CollectEvents() {
    touches.Finish(began, ended);
    events.clear();
    for (const TouchPair& touch : ended) {
        // Solid contacts that end produce no event.
        if (touch.a->isTrigger || touch.b->isTrigger) {
            events.push_back({PhysicsEvent::Kind::TriggerExit, touch.idA, touch.idB, touch.point,
                              touch.normalTowardA, Vec3(0)});
        }
    }
    for (const TouchPair& touch : began) {
        if (touch.a->isTrigger || touch.b->isTrigger) {
            events.push_back({PhysicsEvent::Kind::TriggerEnter, touch.idA, touch.idB, touch.point,
                              touch.normalTowardA, Vec3(0)});
        } else {
            // With a moving at 5 and b at -3 along one axis, the relative velocity is 8.
            events.push_back({PhysicsEvent::Kind::ContactEnter, touch.idA, touch.idB, touch.point,
                              touch.normalTowardA, VelocityOf(*touch.a) - VelocityOf(*touch.b)});
        }
    }
}

Collider* PhysicsWorld::Impl::LiveVolume(std::uint64_t id) const {
    const auto found = byId.find(id);
    return found != byId.end() && Live(*found->second) ? found->second : nullptr;
}

// A pair is delivered when both sides are live as its turn comes; each side then hears of it
// while its own volume stays live, whatever the other side's behaviours did with theirs (two
// rounds that meet both burst).
void PhysicsWorld::Impl::Deliver() {
    GUNNER_ASSERT(!stepping, "physics events delivered inside the step");
    for (const PhysicsEvent& event : events) {
        Collider* pa = LiveVolume(event.a);
        // b is looked up only when a is live, so a null pb covers both sides.
        Collider* pb = pa ? LiveVolume(event.b) : nullptr;
        if (!pb) {
            continue;
        }
        Collider& a = *pa;
        Collider& b = *pb;
        switch (event.kind) {
            case PhysicsEvent::Kind::TriggerExit:
                SendToSide(a, [&](Behaviour& x) { x.OnTriggerExit(b); });
                SendToSide(b, [&](Behaviour& x) { x.OnTriggerExit(a); });
                break;
            case PhysicsEvent::Kind::TriggerEnter:
                SendToSide(a, [&](Behaviour& x) { x.OnTriggerEnter(b); });
                SendToSide(b, [&](Behaviour& x) { x.OnTriggerEnter(a); });
                break;
            case PhysicsEvent::Kind::ContactEnter: {
                Contact toA{&b, &a, event.point, event.normalTowardA, event.relativeVelocity};
                SendToSide(a, [&](Behaviour& x) { x.OnContactEnter(toA); });
                // Seen from b, the other volume comes first and both the normal and the relative
                // velocity are reversed.
                Contact toB{&a, &b, event.point, -event.normalTowardA, -event.relativeVelocity};
                SendToSide(b, [&](Behaviour& x) { x.OnContactEnter(toB); });
                break;
            }
        }
    }
    // Emptied only after the loop, which walks this same list.
    events.clear();
}

}  // namespace engine
