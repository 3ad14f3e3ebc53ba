#pragma once

// The table of a component class's methods that can be called by name: named messages
// ("Damage"), delayed calls ("DestroyNow") and UI button bindings ("OnPressed_Play").
//
//   static void DescribeMethods(MethodTable& m) {
//       Behaviour::DescribeMethods(m);
//       m.Add("Damage", &DamageHandler::Damage);
//   }

#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

class Component;

// The argument of a named message or call: none, a number, a flag or a text.
using MessageArg = std::variant<std::monostate, float, int, bool, std::string>;

class Method {
public:
    using Invoker = std::function<bool(Component&, const MessageArg&)>;

    Method(std::string name, Invoker invoker)
        : name_(std::move(name)), invoke_(std::move(invoker)) {}
    const std::string& name() const { return name_; }
    // Calls the method on `target`; false when the argument does not fit its parameter.
    bool Invoke(Component& target, const MessageArg& arg) const { return invoke_(target, arg); }

private:
    std::string name_;
    Invoker invoke_;
};

class MethodTable {
public:
    // No parameter: called whatever argument comes with the message.
    template <class C>
    void Add(std::string name, void (C::*method)()) {
        Put(std::move(name), [method](Component& target, const MessageArg&) {
            (static_cast<C&>(target).*method)();
            return true;
        });
    }
    // A float parameter takes a float or an int argument.
    template <class C>
    void Add(std::string name, void (C::*method)(float)) {
        Put(std::move(name), [method](Component& target, const MessageArg& arg) {
            if (const float* f = std::get_if<float>(&arg)) {
                (static_cast<C&>(target).*method)(*f);
            } else if (const int* i = std::get_if<int>(&arg)) {
                (static_cast<C&>(target).*method)(static_cast<float>(*i));
            } else {
                return false;
            }
            return true;
        });
    }
    template <class C>
    void Add(std::string name, void (C::*method)(int)) {
        Put(std::move(name), [method](Component& target, const MessageArg& arg) {
            const int* i = std::get_if<int>(&arg);
            if (!i) {
                return false;
            }
            (static_cast<C&>(target).*method)(*i);
            return true;
        });
    }
    template <class C>
    void Add(std::string name, void (C::*method)(bool)) {
        Put(std::move(name), [method](Component& target, const MessageArg& arg) {
            const bool* b = std::get_if<bool>(&arg);
            if (!b) {
                return false;
            }
            (static_cast<C&>(target).*method)(*b);
            return true;
        });
    }
    template <class C>
    void Add(std::string name, void (C::*method)(const std::string&)) {
        Put(std::move(name), [method](Component& target, const MessageArg& arg) {
            const std::string* s = std::get_if<std::string>(&arg);
            if (!s) {
                return false;
            }
            (static_cast<C&>(target).*method)(*s);
            return true;
        });
    }

    const Method* Find(std::string_view name) const;
    const std::vector<Method>& methods() const { return methods_; }

private:
    // A later entry of the same name (a subclass's) replaces the earlier one.
    void Put(std::string name, Method::Invoker invoker);

    std::vector<Method> methods_;
};

}  // namespace engine
