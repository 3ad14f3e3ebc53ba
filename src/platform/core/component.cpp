/*
 * Connects a component to its owner and, through it, to the world, and keeps the enabled flag that
 * decides whether it is active.
 */
#include "platform/core/component.h"

#include "platform/core/game_object.h"
#include "platform/core/world.h"

namespace engine {

Component::~Component() = default;

Transform& Component::transform() const {
    return owner_->transform();
}

World& Component::world() const {
    return *owner_->world();
}

// The world is told only of real changes; on a detached object just the flag is stored.
void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) {
        return;
    }
    enabled_ = enabled;
    if (owner_ && owner_->inWorld()) {
        owner_->world()->OnComponentSwitched(*this);
    }
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && owner_ && owner_->activeInHierarchy() && !removed_;
}

// As base classes describe first, this flag leads each component's field order.
void Component::Describe(Fields& fields) {
    fields("enabled", enabled_);
}

void Component::DescribeMethods(MethodTable&) {}

namespace detail {
GameObject* OwnerOf(const Component& component) {
    return &component.object();
}
GameObject* OwnerOf(const Transform& transform) {
    return &transform.object();
}
Transform* TransformOf(GameObject& object) {
    return &object.transform();
}
}  // namespace detail

}  // namespace engine
