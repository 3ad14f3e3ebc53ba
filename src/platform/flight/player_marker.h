#pragma once

// Marks the object the player flies. A component that implements it makes its object the
// follow camera's default target.

namespace engine {

class PlayerMarker {
public:
    virtual ~PlayerMarker() = default;
};

}  // namespace engine
