#pragma once

// A scene-set value that counts its changes. A system that keeps its own copy of such values
// (the physics world keeps each volume's shape, say) looks at them again only once the count
// has moved, instead of comparing every copy every frame.
//
// Reads convert to the value; every assignment by code counts as a change. Field tables visit
// the value itself and count nothing: loading and cloning fill objects before they are in a
// world, where no copy of them is kept yet.

#include <cstdint>
#include <type_traits>

namespace engine {

// Changes made to any Watched value (or to an object's layer) since the process started.
std::uint64_t WatchedChanges();
void NoteWatchedChange();

template <class T>
class Watched {
public:
    Watched() = default;
    Watched(const T& value) : value_(value) {}  // NOLINT: reads as the value it holds
    Watched(const Watched&) = default;
    Watched& operator=(const Watched& other) { return *this = other.value_; }
    Watched& operator=(const T& value) {
        value_ = value;
        NoteWatchedChange();
        return *this;
    }

    operator const T&() const { return value_; }  // NOLINT: reads as the value it holds
    template <class U>
    requires(!std::is_same_v<U, Watched>) bool operator==(const U& other) const {
        return value_ == other;
    }
    bool operator==(const Watched& other) const { return value_ == other.value_; }
    const T& get() const { return value_; }
    // The value itself, for field tables only.
    T& fieldValue() { return value_; }

private:
    T value_{};
};

}  // namespace engine
