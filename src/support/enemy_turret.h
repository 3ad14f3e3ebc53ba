#pragma once

// What the gun mounts of enemy aircraft share: a wake call every WakeInterval seconds that
// alternately looks for the player rig (layer 30, in sight) and drops it, and every frame with
// a target the mount's own test of whether to attack. A turret that has attacked knows the
// rig's hub and stands still while the rig is paused. A shooter is added when the object has
// none.

#include "platform/core/behaviour.h"
#include "platform/time/timers.h"

namespace engine {
class PlayerEventHub;
}

namespace game {

class EnemyTurret : public engine::Behaviour {
public:
    float ViewRange = 100;
    float AimSpeed = 50;
    float WakeInterval = 2;

    // The placement of the first player rig volume in range and in sight, or none.
    engine::Transform* ScanForLocalPlayer() const;

    void Describe(engine::Fields& f) override;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    // The mount's own part of a frame with a target.
    virtual void Engage() = 0;

    // Turns the mount toward the target, at most AimSpeed degrees a second.
    void TurnTowardTarget();
    // Farther than 30 units, and the direction to it makes more than `limit` with `axis`.
    bool TargetBeyondReachAlong(engine::Vec3 axis, float limit) const;
    // m_Player = the hub on the target's object (none when it has none).
    void LearnPlayer();

    engine::Ref<engine::Transform> m_Transform;
    engine::Ref<engine::Transform> m_Target;
    engine::TimerHandle m_Timer;
    engine::Ref<engine::PlayerEventHub> m_Player;

private:
    void Wake();
};

}  // namespace game
