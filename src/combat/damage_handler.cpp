/*
 * Carries an object from its first damage to its death and, if allowed, back again. Damage lowers
 * the health and sets a timer for Die, which scores the kill and hides the object. Die may then
 * set a timer for Respawn, which calls Reset and Reactivate once the start placement is free. The
 * placement and first health are taken in OnCreate, so that must run before the rest.
 */
#include "combat/damage_handler.h"

#include "combat/hit_notices.h"
#include "combat/raycast_bullet.h"
#include "mission/global_setting_info.h"

#include "platform/audio/audio_emitter.h"
#include "platform/core/layers.h"
#include "platform/core/world.h"
#include "platform/path/path_mover.h"
#include "platform/physics/layer_mask.h"
#include "platform/physics/physics_body.h"
#include "platform/physics/physics_world.h"

#include <algorithm>

namespace game {

using namespace engine;

namespace {

constexpr float kQuickKillWindow = 60;
constexpr float kQuickKillBonus = 100;

}  // namespace

void DamageHandler::Describe(Fields& f) {
    Behaviour::Describe(f);
    GUNNER_FIELD(f, MaxHealth);
    GUNNER_FIELD(f, DeathEffect);
    GUNNER_FIELD(f, MinDeathDelay);
    GUNNER_FIELD(f, MaxDeathDelay);
    GUNNER_FIELD(f, m_CurrentHealth);
    GUNNER_FIELD(f, Respawns);
    GUNNER_FIELD(f, MinRespawnTime);
    GUNNER_FIELD(f, MaxRespawnTime);
    GUNNER_FIELD(f, RespawnCheckRadius);
    GUNNER_FIELD(f, DeathSound);
    GUNNER_FIELD(f, RespawnSound);
    GUNNER_FIELD(f, DeathReplacement);
}

void DamageHandler::DescribeMethods(MethodTable& m) {
    Behaviour::DescribeMethods(m);
    // These are pointers to virtual functions, so a call through them reaches a subclass's
    // override.
    m.Add("Damage", &DamageHandler::Damage);
    m.Add("Die", &DamageHandler::Die);
    m.Add("Respawn", &DamageHandler::Respawn);
    m.Add("Reset", &DamageHandler::Reset);
    m.Add("Reactivate", &DamageHandler::Reactivate);
    m.Add("RemoveBulletHoles", &DamageHandler::RemoveBulletHoles);
}

void DamageHandler::OnCreate() {
    m_Audio = GetComponent<AudioEmitter>();
    // Health starts full, whatever m_CurrentHealth held before.
    m_CurrentHealth = MaxHealth;
    m_StartPosition = transform().position();
    m_StartRotation = transform().rotation();
    appearedTime = gameTime();
}

void DamageHandler::Damage(float damage) {
    // Once health has run out, further hits stop here, so a single death is timed even if rounds
    // land during the delay.
    if (!isActiveAndEnabled() || m_CurrentHealth <= 0) {
        return;
    }
    // Negative damage heals, but not past the maximum: with MaxHealth 1, health 0.5 and damage -2,
    // the result is 1, not 2.5.
    m_CurrentHealth = std::min(m_CurrentHealth - damage, MaxHealth);
    if (m_CurrentHealth > 0) {
        return;
    }
    After(MinDeathDelay, MaxDeathDelay, &DamageHandler::Die);
    if (m_Audio) {
        // The pitch follows the time scale, so the sound deepens in slow motion.
        m_Audio->SetPitch(clock().timeScale());
        m_Audio->PlayOneShot(DeathSound);
    }
}

void DamageHandler::Die() {
    // An object already hidden is not credited or replaced a second time.
    if (!isActiveAndEnabled()) {
        return;
    }
    CalculatePoints();
    if (auto* mover = GetComponent<PathMover>()) {
        mover->Stop();
    }
    RemoveBulletHoles();
    object().SetActive(false);
    if (DeathEffect) {
        Clone(DeathEffect, transform().position(), transform().rotation());
    }
    if (Respawns) {
        // The object is inactive by now, so this timer has to fire for an inactive object.
        After(MinRespawnTime, MaxRespawnTime, &DamageHandler::Respawn);
    }
    if (DeathReplacement) {
        Clone(DeathReplacement, transform().position(), transform().rotation());
    }
}

void DamageHandler::CalculatePoints() {
    destroyedTime = gameTime();
    // A first kill 59 seconds after creation scores 100 + 100 = 200; at exactly 60 seconds it
    // scores 100.
    const bool quick = destroyedTime - appearedTime < kQuickKillWindow;
    if (quick) {
        bonusPoints = kQuickKillBonus;
        points += kQuickKillBonus;
    }
    GlobalSettingInfo::points += points;
    HitNotices::Of(world()).NoteKill(destroyedTime, transform().position(), points, quick,
                                     object().CompareTag("Enemy"));
}

void DamageHandler::RemoveBulletHoles() {
    for (Transform* child : transform().children()) {
        if (child->object().GetComponent<RaycastBullet>()) {
            Destroy(child->object());
        }
    }
}

void DamageHandler::Respawn() {
    // Only movable objects and the local player block the place; scenery on other layers does not.
    const LayerMask occupants = LayerBit(Layers::kMovable) | LayerBit(Layers::kLocalPlayer);
    if (!PhysicsWorld::Of(world())
             .OverlapSphere(m_StartPosition, RespawnCheckRadius, occupants)
             .empty()) {
        // While the place is taken, it tries again after a fresh random delay.
        After(MinRespawnTime, MaxRespawnTime, &DamageHandler::Respawn);
        return;
    }
    // Health, placement and speed are restored while the object is still hidden, so it does not
    // show at the place where it died.
    Reset();
    Reactivate();
}

void DamageHandler::Reset() {
    m_CurrentHealth = MaxHealth;
    transform().SetPosition(m_StartPosition);
    transform().SetRotation(m_StartRotation);
    if (auto* body = GetComponent<PhysicsBody>()) {
        body->SetAngularVelocity(Vec3(0));
        body->SetVelocity(Vec3(0));
    }
}

void DamageHandler::Reactivate() {
    object().SetActive(true);
    if (m_Audio) {
        m_Audio->SetPitch(clock().timeScale());
        m_Audio->PlayOneShot(RespawnSound);
    }
}

void DamageHandler::After(float minDelay, float maxDelay, void (DamageHandler::*step)()) {
    // Equal delays give a fixed wait. The step is called on this object, so overrides of Die and
    // Respawn are honoured.
    world().timers().In(random().Range(minDelay, maxDelay), *this,
                        [this, step] { (this->*step)(); });
}

}  // namespace game
