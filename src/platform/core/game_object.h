#pragma once

// A scene object: name, one tag, a layer (0-31), an active flag, a placement and components.
// Objects are made and removed by the World (or live detached, as the prototypes inside a
// template); see World for creation, cloning and removal.

#include "platform/core/component.h"
#include "platform/core/component_type.h"
#include "platform/core/transform.h"

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace engine {

class Blueprint;
class World;

class GameObject : public Referable {
public:
    // A detached object (world none) or one owned by `world`; see World::CreateObject.
    GameObject(std::string name, World* world);
    ~GameObject() override;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag);
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void SetLayer(int layer);

    bool activeSelf() const { return activeSelf_; }
    // Active itself and every parent is active.
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    World* world() const { return world_; }
    // Placed in its world (not a template's prototype, not yet removed).
    bool inWorld() const { return inWorld_; }
    // Creation order in the world; scene-wide iteration follows it.
    std::uint64_t serial() const { return serial_; }
    // A removal request for it has been made and not yet served.
    bool removalPending() const { return removalPending_; }
    // Path of names from the root, separated by '/'.
    std::string path() const;

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Adds a component; on an object active in a world it is created and enabled at once.
    template <class T, class... Args>
    T& AddComponent(Args&&... args);
    // A component made by its ComponentType (or AddComponent<T>), so it knows its type.
    Component& AddComponent(std::unique_ptr<Component> component);

    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    // On this object, then its descendants depth first; inactive objects only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    // On this object, then its parents.
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;

    // Calls the method of that name on every component that has it (disabled ones too).
    // Returns whether any component had it. Without a receiver nothing happens.
    bool SendMessage(std::string_view method, const MessageArg& arg = {});
    // The same on this object and every descendant.
    bool BroadcastMessage(std::string_view method, const MessageArg& arg = {});

    // Engine use: the hierarchy or activation of this object changed.
    void OnParentChanged();

private:
    friend class World;
    friend class TagIndex;

    // Visits components of T depth first; `visit` returns false to stop.
    template <class T, class Visit>
    bool VisitTree(bool includeInactive, Visit& visit) const;
    void RefreshActiveInHierarchy();

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool removalPending_ = false;
    bool inWorld_ = false;  // registered with the world's lists
    World* world_;
    std::uint64_t serial_ = 0;
    std::size_t tagSlot_ = 0;  // its place in the world's list of its tag
    // The template whose pool the tree under this root goes back to (see World::ClonePooled),
    // and whether this object is on its way there.
    const Blueprint* pooledFrom_ = nullptr;
    bool toPool_ = false;
    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
};

template <class T, class... Args>
T& GameObject::AddComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *component;
    component->type_ = &ComponentType::Of<T>();
    AddComponent(std::move(component));
    return added;
}

// dynamic_cast<T*>(component), with whether it succeeds remembered for each component class:
// frame steps ask for components over and over, and a cast that fails walks the whole class
// tree. T may also be an interface that components take on beside Component.
template <class T>
T* ComponentAs(Component* component) {
    thread_local std::vector<signed char> isT;  // by class index: -1 not asked yet
    const std::size_t index = component->type().index();
    if (index >= isT.size()) {
        isT.resize(index + 1, -1);
    }
    if (isT[index] == 0) {
        return nullptr;
    }
    if constexpr (std::is_base_of_v<Component, T>) {
        if (isT[index] > 0) {
            return static_cast<T*>(component);
        }
    }
    T* typed = dynamic_cast<T*>(component);
    isT[index] = typed != nullptr;
    return typed;
}

template <class T>
T* GameObject::GetComponent() const {
    for (const auto& c : components_) {
        if (auto* typed = ComponentAs<T>(c.get())) {
            return typed;
        }
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> found;
    for (const auto& c : components_) {
        if (auto* typed = ComponentAs<T>(c.get())) {
            found.push_back(typed);
        }
    }
    return found;
}

template <class T, class Visit>
bool GameObject::VisitTree(bool includeInactive, Visit& visit) const {
    if (!includeInactive && !activeInHierarchy_) {
        return true;
    }
    for (const auto& c : components_) {
        if (auto* typed = ComponentAs<T>(c.get())) {
            if (!visit(typed)) {
                return false;
            }
        }
    }
    for (const Transform* child : transform_.children()) {
        if (!child->object().VisitTree<T>(includeInactive, visit)) {
            return false;
        }
    }
    return true;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    T* found = nullptr;
    auto take = [&](T* c) {
        found = c;
        return false;
    };
    VisitTree<T>(includeInactive, take);
    return found;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    auto collect = [&](T* c) {
        found.push_back(c);
        return true;
    };
    VisitTree<T>(includeInactive, collect);
    return found;
}

template <class T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
    for (const Transform* at = &transform_; at; at = at->parent()) {
        const GameObject& o = at->object();
        if (!includeInactive && !o.activeInHierarchy()) {
            continue;
        }
        if (T* found = o.GetComponent<T>()) {
            return found;
        }
    }
    return nullptr;
}

template <class T>
T* Component::GetComponent() const {
    return owner_->GetComponent<T>();
}

namespace detail {
template <class T>
T* FirstComponent(GameObject& object) {
    return object.GetComponent<T>();
}

template <class T>
std::string RefSlot<T>::typeName() const {
    if constexpr (std::is_same_v<T, GameObject>) {
        return "GameObject";
    } else if constexpr (std::is_same_v<T, Transform>) {
        return "Transform";
    } else {
        return ComponentType::Of<T>().name();
    }
}
}  // namespace detail

}  // namespace engine
