#pragma once

// A part of a scene object. Components live on exactly one object and go with it.
//
// Lifecycle, the same for every component (the World runs it):
//   OnCreate   once, when the object is first active in the scene (at once for a new or
//              cloned active object; for an inactive one, when it is first activated).
//              Every component of a new tree is created before any is enabled.
//   OnEnable   whenever the component becomes enabled on an active object.
//   OnDisable  whenever it stops being so (disabled, object deactivated, or removed).
//   OnRemove   once, when the component or its object is removed, if it was created.

#include "platform/base/fields.h"
#include "platform/base/ref.h"
#include "platform/core/method_table.h"

namespace engine {

class ComponentType;
class GameObject;
class Transform;
class World;

class Component : public Referable {
public:
    Component() = default;
    ~Component() override;

    GameObject& object() const { return *owner_; }
    Transform& transform() const;
    // The world the object is in; only valid for objects placed in a world.
    World& world() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled and on an object that is active in the scene.
    bool isActiveAndEnabled() const;

    const ComponentType& type() const { return *type_; }

    // The scene-set fields, in declaration order. Subclasses call their base first.
    virtual void Describe(Fields& fields);
    // The methods callable by name. Subclasses call their base first.
    static void DescribeMethods(MethodTable& methods);

    template <class T>
    T* GetComponent() const;

protected:
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void OnRemove() {}

private:
    friend class GameObject;
    friend class World;
    friend class ComponentType;

    GameObject* owner_ = nullptr;
    const ComponentType* type_ = nullptr;
    bool enabled_ = true;
    bool created_ = false;
    bool live_ = false;  // OnEnable has run and OnDisable has not
    bool removed_ = false;
};

}  // namespace engine
