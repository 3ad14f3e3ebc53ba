#pragma once

// Handles to scene objects and components that read as none once the target is removed.
//
//   Ref<Label> label = object.GetComponent<Label>();
//   if (label) label->SetText("Score: 0");
//
// Everything a handle can point at derives from Referable. A target takes a slot of the
// process's lifeline table on first use; a handle keeps the target, that slot and the slot's
// generation as it was taken. Removing the target moves the generation on, and every handle
// to it reads as none from then on (never dangling); a slot freed by a destroyed target and
// taken by another keeps moving on, so old handles stay dead. A handle is three words to copy:
// no heap block, no count.

#include "platform/base/assertion.h"

#include <cstdint>
#include <type_traits>
#include <vector>

namespace engine {

// The process's table of lifeline slots: a generation each. An even generation is a live
// target's; cutting makes it odd, renewing even again (a new one), freeing leaves it odd for
// the next target to move on from. Slot 0 is none's and never changes.
class LifelineTable {
public:
    static std::uint32_t Generation(std::uint32_t slot) { return Generations()[slot]; }
    static std::uint32_t Take();
    static void Cut(std::uint32_t slot);
    static void Renew(std::uint32_t slot);
    static void Free(std::uint32_t slot);
    // Slots in use or free, for the tests.
    static std::size_t size() { return Generations().size(); }

private:
    static std::vector<std::uint32_t>& Generations();
    static std::vector<std::uint32_t>& FreeSlots();
};

// A target's liveness as it was taken: alive while the slot keeps that generation.
class Lifeline {
public:
    Lifeline() = default;  // none: never alive
    Lifeline(std::uint32_t slot, std::uint32_t generation) : slot_(slot), generation_(generation) {}

    bool alive() const { return slot_ != 0 && LifelineTable::Generation(slot_) == generation_; }
    std::uint32_t slot() const { return slot_; }
    std::uint32_t generation() const { return generation_; }

private:
    std::uint32_t slot_ = 0;
    std::uint32_t generation_ = 0;
};

class Referable {
public:
    Referable() = default;
    Referable(const Referable&) = delete;
    Referable& operator=(const Referable&) = delete;
    virtual ~Referable();

    // This target's liveness; none once it was cut. Takes a slot on first use.
    Lifeline lifeline() const;

protected:
    // Marks the target as gone for every handle. Called by the engine on removal.
    void CutLifeline();
    // A removed target put to use again is alive for new handles; handles to it as it was
    // stay dead.
    void RenewLifeline();

private:
    mutable std::uint32_t slot_ = 0;
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) {
        if (target) {
            const Lifeline life = LifelineOf(target);
            if (life.alive()) {
                target_ = target;
                slot_ = life.slot();
                generation_ = life.generation();
            }
        }
    }
    Ref(T& target) : Ref(&target) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(other.get()) {}

    // Slot 0 keeps generation 0, so an empty handle needs no test of its own.
    T* get() const { return LifelineTable::Generation(slot_) == generation_ ? target_ : nullptr; }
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
    static Lifeline LifelineOf(U* target) {
        return target->lifeline();
    }

    T* target_ = nullptr;
    std::uint32_t slot_ = 0;
    std::uint32_t generation_ = 0;
};

// A handle to the same target as a more specific type, or none when it is not of that type.
template <class To, class From>
Ref<To> RefCast(const Ref<From>& from) {
    return Ref<To>(dynamic_cast<To*>(from.get()));
}

}  // namespace engine
