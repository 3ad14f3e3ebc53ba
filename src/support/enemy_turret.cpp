/*
 * Runs the wake cycle and the target checks that the concrete gun mounts build on. OnFrame keeps
 * one timer pending, Wake sets or clears m_Target, and Engage runs on frames that have one. The
 * helpers that turn, measure or learn the player read m_Target unchecked, so they belong inside
 * Engage.
 */
#include "support/enemy_turret.h"

#include "platform/core/layers.h"
#include "platform/core/world.h"
#include "platform/fps/player_event_hub.h"
#include "platform/fps/shooter.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"

namespace game {

using namespace engine;

namespace {
constexpr float kNearestAttack = 30;
}  // namespace

void EnemyTurret::Describe(Fields& f) {
    Behaviour::Describe(f);
    GUNNER_FIELD(f, ViewRange);
    GUNNER_FIELD(f, AimSpeed);
    GUNNER_FIELD(f, WakeInterval);
}

void EnemyTurret::OnCreate() {
    if (!GetComponent<Shooter>()) {
        object().AddComponent<Shooter>();
    }
}

void EnemyTurret::OnStart() {
    m_Transform = &transform();
}

void EnemyTurret::OnFrame() {
    // m_Player stays empty until LearnPlayer has found a hub, so a pause goes unnoticed before
    // that.
    if (m_Player && m_Player->Pause.Get()) {
        return;
    }
    if (!m_Timer.Active()) {
        world().timers().In(
            WakeInterval, *this, [this] { Wake(); }, &m_Timer);
    }
    if (m_Target) {
        Engage();
    }
}

// With the default interval of 2 s, a rig found at 2 s is held until about 4 s and looked for
// again at about 6 s. A failed scan just waits for the next wake.
void EnemyTurret::Wake() {
    if (!m_Target) {
        m_Target = ScanForLocalPlayer();
    } else {
        m_Target = nullptr;
    }
}

Transform* EnemyTurret::ScanForLocalPlayer() const {
    if (!m_Transform) {
        return nullptr;
    }
    PhysicsWorld& physics = PhysicsWorld::Of(world());
    const Vec3 from = m_Transform->position();
    for (Collider* candidate :
         physics.OverlapSphere(from, ViewRange, LayerBit(Layers::kLocalPlayer))) {
        Transform& placement = candidate->object().transform();
        RaycastHit hit;
        // The line ends one up-vector above the object's origin. Hitting nothing, or the candidate
        // itself first, counts as in sight.
        if (physics.Linecast(from, placement.position() + kUp, hit, kDefaultLayers) &&
            hit.collider != candidate) {
            continue;
        }
        return &placement;
    }
    return nullptr;
}

void EnemyTurret::TurnTowardTarget() {
    const Quat goal = LookRotation(m_Target->position() - m_Transform->position());
    m_Transform->SetRotation(RotateTowards(m_Transform->rotation(), goal, deltaTime() * AimSpeed));
}

bool EnemyTurret::TargetBeyondReachAlong(Vec3 axis, float limit) const {
    const Vec3 offset = m_Target->position() - m_Transform->position();
    const float d = glm::length(offset);
    const Vec3 u = Normalized(offset);
    // `limit` is a cosine when `axis` has unit length, so a larger one narrows the cone: 0.5
    // allows 60 degrees either side.
    return d > kNearestAttack && glm::dot(axis, u) > limit;
}

void EnemyTurret::LearnPlayer() {
    m_Player = m_Target->object().GetComponent<PlayerEventHub>();
}

}  // namespace game
