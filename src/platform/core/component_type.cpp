/*
 * Makes component instances from per-class records and finds those records, and the methods they
 * list, by name. An instance made or rebuilt here is stamped with its record, which is how a
 * message later reaches the handlers of its class. The registry holds plain pointers, so a record
 * has to outlive it.
 */
#include "platform/core/component_type.h"

#include "platform/core/component.h"

#include <cxxabi.h>

#include <cstdlib>

namespace engine {

ComponentType::ComponentType() {
    static std::size_t made = 0;
    index_ = made++;
}

std::unique_ptr<Component> ComponentType::Create() const {
    if (!factory_) {
        return nullptr;
    }
    auto made = factory_();
    made->type_ = this;
    return made;
}

// The rebuilder destroys `old` and constructs in the same memory, which leaves type_ null again,
// so it is set anew. The class must be creatable, or there is no rebuilder to call.
Component* ComponentType::Rebuild(Component& old) const {
    Component* made = rebuilder_(old);
    made->type_ = this;
    return made;
}

ComponentRegistry& ComponentRegistry::Instance() {
    static ComponentRegistry registry;
    return registry;
}

void ComponentRegistry::Put(ComponentType& type, std::string name) {
    type.name_ = name;
    types_[std::move(name)] = &type;
}

const ComponentType* ComponentRegistry::Find(std::string_view name) const {
    auto it = types_.find(name);
    return it == types_.end() ? nullptr : it->second;
}

std::vector<std::string> ComponentRegistry::names() const {
    std::vector<std::string> all;
    for (const auto& [name, type] : types_) {
        all.push_back(name);
    }
    return all;
}

std::string DemangledName(const std::type_info& type) {
    int status = 0;
    char* raw = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && raw ? raw : type.name();
    // The demangler allocates with malloc, so the buffer is released with free, which also accepts
    // the null of a failed call.
    std::free(raw);
    // Keep the class name without its namespaces.
    const std::size_t colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

const Method* MethodTable::Find(std::string_view name) const {
    for (const Method& m : methods_) {
        if (m.name() == name) {
            return &m;
        }
    }
    return nullptr;
}

// A name already present is replaced in place, so a subclass that lists its base's methods first
// can override one of them.
void MethodTable::Put(std::string name, Method::Invoker invoker) {
    for (Method& m : methods_) {
        if (m.name() == name) {
            m = Method(std::move(name), std::move(invoker));
            return;
        }
    }
    methods_.emplace_back(std::move(name), std::move(invoker));
}

}  // namespace engine
