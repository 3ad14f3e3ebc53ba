#pragma once

// What the engine knows of a component class: its scene name, how to make one, and its
// method table. Scene files name component classes by their registered name.

#include "platform/core/method_table.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>

namespace engine {

class Component;

class ComponentType {
public:
    const std::string& name() const { return name_; }
    const MethodTable& methods() const { return methods_; }
    const Method* FindMethod(std::string_view name) const { return methods_.Find(name); }
    // A new component of this class with its construction defaults.
    std::unique_ptr<Component> Create() const;
    // A new component of this class with its construction defaults, built where `old` (of
    // this class, removed and no longer in use) was; the old one is destroyed first. Returns
    // the new one.
    Component* Rebuild(Component& old) const;
    bool creatable() const { return static_cast<bool>(factory_); }
    // A small number of its own (0, 1, 2 ... in order of first use), for tables indexed by class.
    std::size_t index() const { return index_; }

    // The one record of class T, made on first use.
    template <class T>
    static ComponentType& Of();

private:
    template <class T>
    friend class ComponentTypeBuilder;
    friend class ComponentRegistry;

    ComponentType();

    std::size_t index_;
    std::string name_;
    MethodTable methods_;
    std::function<std::unique_ptr<Component>()> factory_;
    std::function<Component*(Component&)> rebuilder_;
};

// The registered component classes by name.
class ComponentRegistry {
public:
    static ComponentRegistry& Instance();

    // Registers T under `name` (the name scene files use). Registering again is harmless.
    template <class T>
    void Add(std::string name);

    const ComponentType* Find(std::string_view name) const;
    std::vector<std::string> names() const;

private:
    void Put(ComponentType& type, std::string name);
    std::map<std::string, ComponentType*, std::less<>> types_;
};

std::string DemangledName(const std::type_info& type);

template <class T>
ComponentType& ComponentType::Of() {
    static ComponentType* type = [] {
        auto* made = new ComponentType();  // lives for the whole process
        made->name_ = DemangledName(typeid(T));
        T::DescribeMethods(made->methods_);
        if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
            made->factory_ = [] { return std::unique_ptr<Component>(new T()); };
            made->rebuilder_ = [](Component& old) -> Component* {
                T* place = static_cast<T*>(&old);
                std::destroy_at(place);
                return std::construct_at(place);
            };
        }
        return made;
    }();
    return *type;
}

template <class T>
void ComponentRegistry::Add(std::string name) {
    Put(ComponentType::Of<T>(), std::move(name));
}

}  // namespace engine
