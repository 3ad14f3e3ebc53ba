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
        if (points == 0) {
            continue;
        }
        for (int j = 0; j < points; ++j) {
            const btManifoldPoint& point = manifold.getContactPoint(j);
            Collider* a = VolumeOf(manifold.getBody0(), point.m_index0);
            Collider* b = VolumeOf(manifold.getBody1(), point.m_index1);
            if (!a || !b || !rules.MayTouch(*a, *b)) {
                continue;
            }
            const btVector3 middle =
                (point.getPositionWorldOnA() + point.getPositionWorldOnB()) * 0.5f;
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
    return body->state().velocityBefore;
}

template <class Call>
void PhysicsWorld::Impl::SendToObject(GameObject& target, Collider& self, const Call& call) {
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
    PhysicsBody* body = self.state().body;
    if (body && &body->object() != &own) {
        SendToObject(body->object(), self, call);
    }
}

// A pair is delivered when both sides are live as it begins; each side then hears of it while
// its own volume stays live, whatever the other side's behaviours did with theirs (two rounds
// that meet both burst). Ended overlaps go first, so a volume passing from one trigger into
// the next ends inside.
void PhysicsWorld::Impl::Deliver() {
    touches.Finish(began, ended);
    for (const TouchPair& touch : ended) {
        Collider& a = *touch.a;
        Collider& b = *touch.b;
        if (!(a.isTrigger || b.isTrigger) || !Live(a) || !Live(b)) {
            continue;
        }
        SendToSide(a, [&](Behaviour& x) { x.OnTriggerExit(b); });
        SendToSide(b, [&](Behaviour& x) { x.OnTriggerExit(a); });
    }
    for (const TouchPair& touch : began) {
        Collider& a = *touch.a;
        Collider& b = *touch.b;
        if (!Live(a) || !Live(b)) {
            continue;
        }
        if (a.isTrigger || b.isTrigger) {
            SendToSide(a, [&](Behaviour& x) { x.OnTriggerEnter(b); });
            SendToSide(b, [&](Behaviour& x) { x.OnTriggerEnter(a); });
            continue;
        }
        const Vec3 relative = VelocityOf(a) - VelocityOf(b);
        Contact toA{&b, &a, touch.point, touch.normalTowardA, relative};
        SendToSide(a, [&](Behaviour& x) { x.OnContactEnter(toA); });
        Contact toB{&a, &b, touch.point, -touch.normalTowardA, -relative};
        SendToSide(b, [&](Behaviour& x) { x.OnContactEnter(toB); });
    }
}

}  // namespace engine
