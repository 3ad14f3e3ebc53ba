#pragma once

// A collision volume. With a PhysicsBody on its object or a parent it is part of that body
// (several volumes under one body act as one compound body); without one it is static and
// follows its placement when code moves it. A trigger volume never pushes: it only reports
// what enters and leaves it (OnTriggerEnter/OnTriggerExit).
//
// Enabled on an active object, a volume is in the physics world; disabling it or
// deactivating its object takes it out at once, ending its contacts without events.
// Fields may be changed at any time; the change reaches the physics world before its next
// step or query.

#include "platform/base/watched.h"
#include "platform/core/component.h"
#include "platform/physics/collider_shape.h"

#include <cstdint>
#include <memory>

namespace engine {

class PhysicsBody;
struct ColliderState;

class Collider : public Component {
public:
    Watched<bool> isTrigger = false;
    // Centre of the volume in the object's local space.
    Watched<Vec3> center{Vec3(0)};

    Collider();
    ~Collider() override;

    void Describe(Fields& fields) override;

    // The enabled body on this object or its nearest parent, or none (a static volume).
    PhysicsBody* attachedBody() const;
    // The volume's geometry in local space (the object's scale is applied on top).
    virtual ColliderShape shape() const = 0;
    // Whether any part of the volume lies within `radius` of the world point `centre`.
    bool OverlapsSphere(Vec3 centre, float radius) const;
    // The centre of the volume in world space.
    Vec3 worldCenter() const;

    // Engine use: the physics world's record of this volume.
    ColliderState& state() const { return *state_; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::unique_ptr<ColliderState> state_;
};

}  // namespace engine
