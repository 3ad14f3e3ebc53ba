/*
 * The public face of the physics world, which passes its work to Impl. Adding and removing change
 * the registration at once and then check it, while changes to the collision rules queue the
 * volumes they affect to be attached again. FixedStep runs the step first and delivers its events
 * after.
 */
#include "platform/physics/physics_world.h"

#include "platform/physics/body_state.h"
#include "platform/physics/collider.h"
#include "platform/physics/collider_state.h"
#include "platform/physics/physics_body.h"
#include "platform/physics/physics_world_impl.h"

namespace engine {

// Impl keeps a reference to this object while it is still being built. The gravity member is
// declared before impl_ and so already has its value.
PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>(*this)) {}

// Defined here because unique_ptr needs the complete Impl to destroy it, and the header only
// declares it.
PhysicsWorld::~PhysicsWorld() = default;

PhysicsWorld& PhysicsWorld::Of(World& world) {
    if (PhysicsWorld* found = world.FindSystem<PhysicsWorld>()) {
        return *found;
    }
    return world.AddSystem<PhysicsWorld>();
}

void PhysicsWorld::FixedStep(World& world, float step) {
    (void)world;
    impl_->Step(step);
    // Behaviours hear of the step's touches once Bullet is done with it: they may then clone,
    // remove and query as anywhere else.
    impl_->Deliver();
}

void PhysicsWorld::IgnoreCollision(Collider& a, Collider& b, bool ignore) {
    // Asking for what already holds does nothing, which spares the volumes a needless new
    // attachment.
    if (&a == &b || CollisionRules::Ignoring(a, b) == ignore) {
        return;
    }
    CollisionRules::Ignore(a, b, ignore);
    if (ignore) {
        // The touch on record and what Bullet holds of the pair are dropped together; a touch left
        // on record could still end with an event.
        impl_->touches.Forget(a, b);
        impl_->Separate(a, b);
        return;
    }
    // Bullet only looks for new pairs when bounds first meet: let it look again.
    for (Collider* volume : {&a, &b}) {
        // Either volume may be outside this world at the call, and only registered ones can be
        // queued.
        if (impl_->Registered(*volume)) {
            impl_->QueueAttach(*volume);
        }
    }
}

bool PhysicsWorld::IsIgnoring(const Collider& a, const Collider& b) const {
    return CollisionRules::Ignoring(a, b);
}

void PhysicsWorld::SetLayersCollide(int a, int b, bool collide) {
    if (impl_->rules.LayersCollide(a, b) == collide) {
        return;
    }
    impl_->rules.SetLayersCollide(a, b, collide);
    // Every volume is queued, whatever its layer, so one changed pair costs as much as many; hence
    // the early return above.
    for (Collider* volume : impl_->colliders) {
        impl_->QueueAttach(*volume);
    }
}

bool PhysicsWorld::LayersCollide(int a, int b) const {
    return impl_->rules.LayersCollide(a, b);
}

std::size_t PhysicsWorld::bodyCount() const {
    return impl_->bodies.size();
}

std::size_t PhysicsWorld::colliderCount() const {
    return impl_->colliders.size();
}

// A body already in this world is left alone, so a repeated call cannot register it twice. The
// check right after the change makes an assertion build stop at the call that upset the
// bookkeeping.
void PhysicsWorld::Add(PhysicsBody& body) {
    if (body.state().world != this) {
        impl_->AddBody(body);
        impl_->Validate();
    }
}

void PhysicsWorld::Remove(PhysicsBody& body) {
    if (body.state().world == this) {
        impl_->RemoveBody(body);
        impl_->Validate();
    }
}

void PhysicsWorld::Add(Collider& collider) {
    if (collider.state().world != this) {
        impl_->AddCollider(collider);
        impl_->Validate();
    }
}

void PhysicsWorld::Remove(Collider& collider) {
    // A volume of another world, or of none, is ignored, so removing twice is harmless.
    if (collider.state().world == this) {
        impl_->RemoveCollider(collider);
        impl_->Validate();
    }
}

}  // namespace engine
