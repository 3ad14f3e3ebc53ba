#pragma once

// Handles to scene objects and components that read as none once the target is removed.
//
//   Ref<Label> label = object.GetComponent<Label>();
//   if (label) label->SetText("Score: 0");
//
// Everything a handle can point at derives from Referable. When the engine removes a target it
// cuts its lifeline, and every handle to it reads as none from then on (never dangling).

#include "platform/core/assertion.h"

#include <memory>
#include <type_traits>

namespace engine {

struct Lifeline {
    bool alive = true;
};

class Referable {
public:
    Referable() = default;
    Referable(const Referable&) = delete;
    Referable& operator=(const Referable&) = delete;
    virtual ~Referable();

    // The shared liveness record of this target, made on first use.
    const std::shared_ptr<Lifeline>& lifeline() const;

protected:
    // Marks the target as gone for every handle. Called by the engine on removal.
    void CutLifeline();
    // A removed target put to use again gets a new record; handles to it as it was stay dead.
    void RenewLifeline();

private:
    mutable std::shared_ptr<Lifeline> lifeline_;
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : target_(target) {
        if (target_) {
            life_ = LifelineOf(target_);
        }
    }
    Ref(T& target) : Ref(&target) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(other.get()) {}

    T* get() const { return life_ && life_->alive ? target_ : nullptr; }
    // Reading through an empty handle is a programming error; test the handle first.
    T* operator->() const {
        T* target = get();
        GUNNER_ASSERT(target, "handle read while empty");
        return target;
    }
    T& operator*() const {
        T* target = get();
        GUNNER_ASSERT(target, "handle read while empty");
        return *target;
    }
    explicit operator bool() const { return get() != nullptr; }
    void reset() { *this = Ref(); }

    // Two handles are equal when they name the same live target (or are both none).
    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

private:
    template <class U>
    static std::shared_ptr<Lifeline> LifelineOf(U* target) {
        return target->lifeline();
    }

    T* target_ = nullptr;
    std::shared_ptr<Lifeline> life_;
};

// A handle to the same target as a more specific type, or none when it is not of that type.
template <class To, class From>
Ref<To> RefCast(const Ref<From>& from) {
    return Ref<To>(dynamic_cast<To*>(from.get()));
}

}  // namespace engine
