/*
 * Decides when a piece of ordnance bursts and whom the burst hurts. Contacts and the fuse both end
 * in Active, which spawns the effect, deals any area damage and destroys the object. A plain round
 * hurts only what it touches, through NormalDamage, while an explosive one leaves hit points to
 * ExplosionDamage.
 */
#include "combat/damage.h"

#include "platform/core/world.h"
#include "platform/flight/hit_point_manager.h"
#include "platform/physics/collider.h"
#include "platform/physics/contact.h"
#include "platform/physics/physics_body.h"
#include "platform/physics/physics_world.h"
#include "platform/render/particle_system.h"

namespace game {

using namespace engine;

void Damage::Describe(Fields& f) {
    DamageBase::Describe(f);
    GUNNER_FIELD(f, Explosive);
    GUNNER_FIELD(f, ExplosionRadius);
    GUNNER_FIELD(f, ExplosionForce);
    GUNNER_FIELD(f, HitedActive);
    GUNNER_FIELD(f, TimeActive);
    GUNNER_FIELD(f, RandomTimeActive);
    GUNNER_FIELD(f, DestroyAfterObject);
    GUNNER_FIELD(f, DestryAfterDuration);
    GUNNER_FIELD(f, m_WaterSplashPrefab);
}

void Damage::DescribeMethods(MethodTable& m) {
    DamageBase::DescribeMethods(m);
}

void Damage::OnStart() {
    timetemp = gameTime();
    if (RandomTimeActive) {
        // Shortens the fuse at random: a TimeActive of 4 becomes something from 2 to 4 seconds.
        TimeActive = random().Range(TimeActive * 0.5f, TimeActive);
    }
    // Keeps the ordnance from striking whoever fired it. Both objects need a collider for there to
    // be a pair to ignore.
    if (Owner) {
        Collider* ownerCollider = Owner->GetComponent<Collider>();
        Collider* ownCollider = GetComponent<Collider>();
        if (ownerCollider && ownCollider) {
            PhysicsWorld::Of(world()).IgnoreCollision(*ownerCollider, *ownCollider);
        }
    }
}

void Damage::OnFrame() {
    // A TimeActive of 0 means no fuse, so such ordnance waits for a contact.
    if (TimeActive > 0 && gameTime() >= timetemp + TimeActive) {
        Active();
    }
}

void Damage::OnContactEnter(const Contact& contact) {
    GameObject& other = contact.otherObject();
    // The test is on the clone's exact name, so renaming the torpedo's template would end this
    // exemption. Returning here skips the splash as well.
    if (object().name() == "bullet_torpedo(Clone)" && other.CompareTag("Water")) {
        return;
    }
    if (HitedActive && !other.CompareTag("Particle") && !other.CompareTag(object().tag()) &&
        !other.CompareTag("Enemy")) {
        // An explosive round skips the direct hit because the blast from Active covers hit points
        // in range.
        if (!Explosive) {
            NormalDamage(contact);
        }
        // Reaches targets that take damage by message, such as a DamageHandler. `DamageBase::` is
        // needed because plain `Damage` here means this class.
        other.SendMessage("Damage", MessageArg(DamageBase::Damage));
        Active();
    }
    if (other.CompareTag("Bullet")) {
        Active();
    }
    if (other.CompareTag("Water") && m_WaterSplashPrefab) {
        Clone(m_WaterSplashPrefab, transform().position(), transform().rotation());
    }
}

void Damage::NormalDamage(const Contact& contact) {
    if (auto* hitPoints = contact.otherObject().GetComponent<HitPointManager>()) {
        hitPoints->ApplyDamage(DamageBase::Damage, Owner.get());
    }
}

void Damage::Active() {
    if (Effect) {
        if (GameObject* effect = Clone(Effect, transform().position(), transform().rotation())) {
            Destroy(*effect, LifeTimeEffect);
        }
    }
    if (Explosive) {
        ExplosionDamage();
    }
    if (DestroyAfterObject) {
        // The trail is unparented first so that it outlives the ordnance; with emission at 0, its
        // remaining particles can fade before it is removed.
        DestroyAfterObject->transform().SetParent(nullptr, true);
        if (auto* particles = DestroyAfterObject->GetComponent<ParticleSystem>()) {
            particles->emissionRate = 0;
        }
        Destroy(*DestroyAfterObject, DestryAfterDuration);
    }
    Destroy(object());
}

void Damage::ExplosionDamage() {
    const Vec3 centre = transform().position();
    // One treatment per volume, so an object with several volumes in range is hit as often.
    for (Collider* volume : PhysicsWorld::Of(world()).OverlapSphere(centre, ExplosionRadius)) {
        GameObject& hit = volume->object();
        // No tag is checked and damage does not lessen with distance: whatever has hit points in
        // the radius takes the full amount.
        if (auto* hitPoints = hit.GetComponent<HitPointManager>()) {
            hitPoints->ApplyDamage(DamageBase::Damage, Owner.get());
        }
        if (auto* body = hit.GetComponent<PhysicsBody>()) {
            body->AddExplosionForce(ExplosionForce, centre, ExplosionRadius, 3);
        }
    }
}

}  // namespace game
