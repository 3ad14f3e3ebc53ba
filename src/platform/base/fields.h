#pragma once

// The table of a component's scene-set fields. Each class lists them once:
//
//   void Describe(Fields& f) override {
//       Behaviour::Describe(f);
//       GUNNER_FIELD(f, speed);
//       GUNNER_FIELD(f, target);                  // Ref<Transform>
//       GUNNER_FIELD(f, BombPrefab);              // Template
//       GUNNER_BOUNDED_FIELD(f, count, 0, 100);   // files may set only 0..100
//       f("pixelInset", inset);                   // the files' name differs from the member's
//   }
//
// The same table serves scene loading, template cloning and the state dump: a Fields visitor
// is handed each field by name and reads or writes it. A field's name is the one the scene and
// template files use, letter for letter; GUNNER_FIELD takes it from the member, so a table
// states it once, and a member whose name differs from the files' is listed with its name
// spelled out.

#include "platform/base/asset.h"
#include "platform/base/math.h"
#include "platform/base/ref.h"
#include "platform/base/watched.h"

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

// Visits `member` under its own name: GUNNER_FIELD(f, speed) is f("speed", speed).
#define GUNNER_FIELD(fields, member) (fields)(#member, member)
// The same for a bounded number field: GUNNER_BOUNDED_FIELD(f, count, 0, 100) is
// f.Bounded("count", count, 0, 100).
#define GUNNER_BOUNDED_FIELD(fields, member, low, high) (fields).Bounded(#member, member, low, high)

namespace engine {

class Component;
class GameObject;
class Transform;
class Blueprint;
using Template = AssetRef<Blueprint>;

// A handle field: to a scene object, its placement, or a component of some type on it.
class ObjectSlot {
public:
    virtual ~ObjectSlot() = default;
    // The object named by the handle (the component's or placement's owner), or none.
    virtual GameObject* object() const = 0;
    // The component named by the handle, when it names a component.
    virtual Component* component() const = 0;
    // Points the handle at `object` (for a component handle: its first component of the
    // type). False, and the handle left as none, when the object has no such component.
    virtual bool Assign(GameObject* object) = 0;
    // Points a component handle at exactly `component` (if it is of the type).
    virtual bool AssignComponent(Component* component) = 0;
    // What the handle expects: "GameObject", "Transform" or a component type's name.
    virtual std::string typeName() const = 0;
};

// A field naming a shared asset by name.
class AssetSlot {
public:
    virtual ~AssetSlot() = default;
    virtual std::string_view kind() const = 0;
    virtual const Asset* get() const = 0;
    virtual std::shared_ptr<const Asset> share() const = 0;
    // False when the asset is of another kind; none clears the field.
    virtual bool Assign(std::shared_ptr<const Asset> asset) = 0;
};

// A list field; its elements are visited one by one.
class Fields;
class ListSlot {
public:
    virtual ~ListSlot() = default;
    virtual std::size_t size() const = 0;
    virtual void Resize(std::size_t size) = 0;
    virtual void VisitElement(Fields& fields, std::size_t index) = 0;
};

class Fields {
public:
    virtual ~Fields() = default;

    template <class T>
    void operator()(std::string_view name, T& value);
    template <class T>
    void operator()(std::string_view name, Watched<T>& value) {
        (*this)(name, value.fieldValue());
    }

    virtual void Visit(std::string_view name, bool& value) = 0;
    virtual void Visit(std::string_view name, int& value) = 0;
    virtual void Visit(std::string_view name, float& value) = 0;
    virtual void Visit(std::string_view name, std::string& value) = 0;
    virtual void Visit(std::string_view name, Vec2& value) = 0;
    virtual void Visit(std::string_view name, Vec3& value) = 0;
    virtual void Visit(std::string_view name, Vec4& value) = 0;
    virtual void Visit(std::string_view name, Quat& value) = 0;
    virtual void Visit(std::string_view name, Color& value) = 0;
    virtual void Visit(std::string_view name, ObjectSlot& slot) = 0;
    virtual void Visit(std::string_view name, AssetSlot& slot) = 0;
    virtual void Visit(std::string_view name, ListSlot& slot) = 0;

    // Visits a number field that a file may set only within [low, high]; a reader of files
    // refuses other values with a clear error.
    template <class T>
    void Bounded(std::string_view name, T& value, double low, double high) {
        (*this)(name, value);
        Limit(name, static_cast<double>(value), low, high);
    }

protected:
    // Told of a bounded field's value after it was visited; only readers check it.
    virtual void Limit(std::string_view name, double value, double low, double high) {
        (void)name;
        (void)value;
        (void)low;
        (void)high;
    }
};

namespace detail {

template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<Ref<T>> : std::true_type {
    using Target = T;
};

template <class T>
struct IsAssetRef : std::false_type {};
template <class T>
struct IsAssetRef<std::shared_ptr<const T>> : std::is_base_of<Asset, T> {
    using Target = T;
};

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {
    using Element = T;
};

GameObject* OwnerOf(const Component& component);
GameObject* OwnerOf(const Transform& transform);
Transform* TransformOf(GameObject& object);

// Finds the first component of T on `object` (declared here, defined where GameObject is known).
template <class T>
T* FirstComponent(GameObject& object);

template <class T>
class RefSlot final : public ObjectSlot {
public:
    explicit RefSlot(Ref<T>& ref) : ref_(ref) {}

    GameObject* object() const override {
        T* target = ref_.get();
        if (!target) {
            return nullptr;
        }
        if constexpr (std::is_same_v<T, GameObject>) {
            return target;
        } else {
            return OwnerOf(*target);
        }
    }
    Component* component() const override {
        if constexpr (std::is_base_of_v<Component, T>) {
            return ref_.get();
        } else {
            return nullptr;
        }
    }
    bool Assign(GameObject* target) override {
        if (!target) {
            ref_.reset();
            return true;
        }
        if constexpr (std::is_same_v<T, GameObject>) {
            ref_ = Ref<T>(target);
            return true;
        } else if constexpr (std::is_same_v<T, Transform>) {
            ref_ = Ref<T>(TransformOf(*target));
            return true;
        } else {
            ref_ = Ref<T>(FirstComponent<T>(*target));
            return static_cast<bool>(ref_);
        }
    }
    bool AssignComponent(Component* target) override {
        if constexpr (std::is_base_of_v<Component, T>) {
            ref_ = Ref<T>(dynamic_cast<T*>(target));
            return static_cast<bool>(ref_) || !target;
        } else {
            return false;
        }
    }
    std::string typeName() const override;

private:
    Ref<T>& ref_;
};

template <class T>
class AssetSlotOf final : public AssetSlot {
public:
    explicit AssetSlotOf(std::shared_ptr<const T>& ref) : ref_(ref) {}
    std::string_view kind() const override { return T::kKind; }
    const Asset* get() const override { return ref_.get(); }
    std::shared_ptr<const Asset> share() const override { return ref_; }
    bool Assign(std::shared_ptr<const Asset> asset) override {
        if (!asset) {
            ref_.reset();
            return true;
        }
        auto typed = std::dynamic_pointer_cast<const T>(asset);
        if (!typed) {
            return false;
        }
        ref_ = std::move(typed);
        return true;
    }

private:
    std::shared_ptr<const T>& ref_;
};

template <class V>
class ListSlotOf final : public ListSlot {
public:
    explicit ListSlotOf(V& list) : list_(list) {}
    std::size_t size() const override { return list_.size(); }
    void Resize(std::size_t size) override { list_.resize(size); }
    void VisitElement(Fields& fields, std::size_t index) override {
        fields(std::string_view{}, list_[index]);
    }

private:
    V& list_;
};

}  // namespace detail

template <class T>
void Fields::operator()(std::string_view name, T& value) {
    if constexpr (std::is_enum_v<T>) {
        int number = static_cast<int>(value);
        Visit(name, number);
        value = static_cast<T>(number);
    } else if constexpr (detail::IsRef<T>::value) {
        detail::RefSlot<typename detail::IsRef<T>::Target> slot(value);
        Visit(name, static_cast<ObjectSlot&>(slot));
    } else if constexpr (detail::IsAssetRef<T>::value) {
        detail::AssetSlotOf<typename detail::IsAssetRef<T>::Target> slot(value);
        Visit(name, static_cast<AssetSlot&>(slot));
    } else if constexpr (detail::IsVector<T>::value) {
        static_assert(!std::is_same_v<typename detail::IsVector<T>::Element, bool>,
                      "lists of bool are not supported");
        detail::ListSlotOf<T> slot(value);
        Visit(name, static_cast<ListSlot&>(slot));
    } else {
        Visit(name, value);
    }
}

}  // namespace engine
