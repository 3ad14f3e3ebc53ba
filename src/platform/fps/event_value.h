#pragma once

// A value of the player rig that other code reads and writes through the rig's event hub.
// The hub binds it to where the value really lives (the health keeper, the inventory); an
// unbound value keeps a plain copy of its own.

#include <functional>
#include <utility>

namespace engine {

template <class T>
class EventValue {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;

    explicit EventValue(T initial = T{}) : plain_(std::move(initial)) {}
    EventValue(const EventValue&) = delete;
    EventValue& operator=(const EventValue&) = delete;

    T Get() const { return getter_ ? getter_() : plain_; }
    void Set(const T& value) {
        if (setter_) {
            setter_(value);
        } else {
            plain_ = value;
        }
    }

    // From now on Get and Set go through these.
    void Bind(Getter getter, Setter setter) {
        getter_ = std::move(getter);
        setter_ = std::move(setter);
    }

private:
    T plain_;
    Getter getter_;
    Setter setter_;
};

}  // namespace engine
