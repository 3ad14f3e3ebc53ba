/*
 * Forwards a behaviour's requests to the world it lives in, passing the behaviour itself where
 * sequences and delayed calls must be tied to their owner. Nothing is cached: each call goes
 * through world(), which dereferences the owner and its world, so none may be used in a
 * constructor or on a detached prototype.
 */
#include "platform/core/behaviour.h"

#include "platform/core/world.h"

namespace engine {

void Behaviour::StartSequence(Sequence sequence) {
    world().StartSequence(*this, std::move(sequence));
}

void Behaviour::StopAllSequences() {
    world().StopSequences(*this);
}

void Behaviour::Invoke(std::string_view method, float delay) {
    world().Invoke(*this, method, delay);
}

void Behaviour::CancelInvoke(std::string_view method) {
    world().CancelInvoke(*this, method);
}

bool Behaviour::IsInvoking(std::string_view method) const {
    return world().IsInvoking(*this, method);
}

Clock& Behaviour::clock() const {
    return world().clock();
}
Input& Behaviour::input() const {
    return world().input();
}
Random& Behaviour::random() const {
    return world().random();
}
// Already scaled, so it is 0 while the time scale is 0.
float Behaviour::deltaTime() const {
    return world().clock().deltaTime();
}
float Behaviour::gameTime() const {
    return world().clock().time();
}

GameObject* Behaviour::Clone(const Template& blueprint, Vec3 position, Quat rotation) const {
    return world().Clone(blueprint, position, rotation);
}

void Behaviour::Destroy(GameObject& target, float delay) const {
    world().Destroy(target, delay);
}

}  // namespace engine
