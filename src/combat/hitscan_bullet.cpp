/*
 * Flies the round by adding thrust to its physics body each frame, and ends it at the first
 * contact. OnStart caches the transform, the audio emitter and the start time that the later
 * callbacks use. The strike itself is mostly left to the helpers of ImpactRound.
 */
#include "combat/hitscan_bullet.h"

#include "platform/audio/audio_emitter.h"
#include "platform/core/world.h"
#include "platform/physics/collider.h"
#include "platform/physics/contact.h"
#include "platform/physics/physics_body.h"

namespace game {

using namespace engine;

void HitscanBullet::Describe(Fields& f) {
    ImpactRound::Describe(f);
    GUNNER_FIELD(f, m_SmokePrefab);
    GUNNER_FIELD(f, Projectile);
    GUNNER_FIELD(f, Speed);
    GUNNER_FIELD(f, SpeedMax);
    GUNNER_FIELD(f, SpeedMult);
}

void HitscanBullet::OnStart() {
    Destroy(object(), kLifeTime);
    t = &transform();
    m_Audio = GetComponent<AudioEmitter>();
    time = gameTime();
}

void HitscanBullet::OnFrame() {
    if (!Projectile) {
        if (auto* body = GetComponent<PhysicsBody>()) {
            // Speed acts as an acceleration: at 100 and a frame of 0.02 s it adds 2 to the
            // velocity.
            body->SetVelocity(body->velocity() + t->forward() * deltaTime() * Speed);
        }
    }
    if (gameTime() - time < kRampTime) {
        if (Speed < SpeedMax) {
            // The steps are per frame: 100 reaches 1000 after 30 frames, and after the ramp time
            // 90 a frame brings 1000 down to 0 in 12.
            Speed += SpeedMult;
        }
    } else {
        Speed -= 3 * SpeedMult;
        if (Speed <= 0) {
            Speed = 0;
        }
    }
}

void HitscanBullet::OnContactEnter(const Contact& contact) {
    if (auto* body = GetComponent<PhysicsBody>()) {
        body->SetVelocity(Vec3(0));
    }

    // The volume's own object, and the object hit: the owner of the volume's body, if any.
    GameObject& hit = contact.otherObject();
    PhysicsBody* hitBody = contact.other->attachedBody();
    GameObject& owner = hitBody ? hitBody->object() : hit;
    t->SetParent(&owner.transform());

    const Vec3 position = t->position();
    const Quat rotation = t->rotation();
    SpawnImpactEffects(position, rotation, hit);
    if (m_SmokePrefab && owner.CompareTag("Enemy")) {
        if (GameObject* smoke = Clone(m_SmokePrefab, position, rotation)) {
            // Hung on the struck object so that the smoke travels with it after the round is gone.
            smoke->transform().SetParent(&hit.transform());
        }
    }

    PlayImpactSound();
    SendDamage(hit);
    Destroy(object());
}

}  // namespace game
