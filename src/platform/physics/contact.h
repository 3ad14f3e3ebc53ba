#pragma once

// What a contact-enter step is told about the touch it reports.

#include "platform/base/math.h"

namespace engine {

class Collider;
class GameObject;

struct Contact {
    // The volume touched; never none when delivered.
    Collider* other = nullptr;
    // The receiving side's own volume.
    Collider* self = nullptr;
    // A world point of the touch.
    Vec3 point{0};
    // Unit normal of the touch, pointing from the other volume toward the receiving one.
    Vec3 normal{0};
    // The receiving side's velocity minus the other side's, as they met.
    Vec3 relativeVelocity{0};

    GameObject& otherObject() const;
};

}  // namespace engine
