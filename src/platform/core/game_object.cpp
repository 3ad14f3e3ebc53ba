/*
 * Holds a scene object's tag, layer, activation and components, and reports changes to the world
 * once the object is placed in it. Activation is cached: a change recomputes the whole subtree
 * first, and the world hears of it afterwards, so it sees finished values. Messages are resolved
 * through each component's type record.
 */
#include "platform/core/game_object.h"

#include "platform/base/log.h"
#include "platform/base/watched.h"
#include "platform/core/world.h"

namespace engine {

GameObject::GameObject(std::string name, World* world)
    : name_(std::move(name)), world_(world), transform_(*this) {}

GameObject::~GameObject() {
    CutLifeline();
    for (auto& c : components_) {
        c->removed_ = true;
    }
}

void GameObject::SetTag(std::string tag) {
    if (tag == tag_) {
        return;
    }
    std::string old = std::move(tag_);
    tag_ = std::move(tag);
    if (world_ && inWorld_) {
        world_->OnTagChanged(*this, old);
    }
}

void GameObject::SetLayer(int layer) {
    // Clamped rather than rejected: -3 becomes 0 and 40 becomes 31.
    const int clamped = layer < 0 ? 0 : (layer > 31 ? 31 : layer);
    if (clamped != layer_ && inWorld_) {
        NoteWatchedChange();
    }
    layer_ = clamped;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) {
        return;
    }
    activeSelf_ = active;
    OnParentChanged();
}

void GameObject::OnParentChanged() {
    const bool was = activeInHierarchy_;
    RefreshActiveInHierarchy();
    // The world is told only when the effective state flips. Activating a child under an inactive
    // parent changes activeSelf_ and nothing else until the parent is activated.
    if (was != activeInHierarchy_ && world_ && inWorld_) {
        world_->OnActivationChanged(*this);
    }
}

void GameObject::RefreshActiveInHierarchy() {
    const Transform* parent = transform_.parent();
    // Reads the parent's cached flag, so the walk must go from parent to child; each child then
    // sees a value that is already up to date.
    activeInHierarchy_ = activeSelf_ && (!parent || parent->object().activeInHierarchy());
    for (Transform* child : transform_.children()) {
        child->object().RefreshActiveInHierarchy();
    }
}

std::string GameObject::path() const {
    std::string result = name_;
    for (const Transform* at = transform_.parent(); at; at = at->parent()) {
        result = at->object().name() + "/" + result;
    }
    return result;
}

Component& GameObject::AddComponent(std::unique_ptr<Component> component) {
    Component& added = *component;
    // The owner is set before the world is told, so code run by that call can use object().
    added.owner_ = this;
    components_.push_back(std::move(component));
    if (world_ && inWorld_) {
        world_->OnComponentAdded(added);
    }
    return added;
}

bool GameObject::SendMessage(std::string_view method, const MessageArg& arg) {
    bool received = false;
    // Index loop: a handler may add components.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        // The size is read again on each pass, so a component added by a handler gets this message
        // too.
        Component* c = components_[i].get();
        if (const Method* m = c->type().FindMethod(method)) {
            if (m->Invoke(*c, arg)) {
                received = true;
            } else {
                Log::Error("Message " + std::string(method) + " to " + name_ +
                           " has an argument its handler does not take");
            }
        }
    }
    return received;
}

bool GameObject::BroadcastMessage(std::string_view method, const MessageArg& arg) {
    bool received = SendMessage(method, arg);
    // Copied, so that a handler that adds or moves children does not disturb the loop.
    const std::vector<Transform*> children = transform_.children();
    for (Transform* child : children) {
        // The call stands left of ||, otherwise the first receiver would stop the remaining
        // children from being reached.
        received = child->object().BroadcastMessage(method, arg) || received;
    }
    return received;
}

}  // namespace engine
