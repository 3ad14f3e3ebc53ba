/*
 * Does its work once, at start-up: effects are cloned first, then one sphere query sorts what it
 * finds into a list to hurt and a list to push. Forces go out before the damage messages, and the
 * object is scheduled for removal last.
 */
#include "platform/fps/explosion.h"

#include "platform/core/world.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_body.h"
#include "platform/physics/physics_world.h"

#include <algorithm>

namespace engine {

// Damage falls off in a straight line: with radius 10 and damage 100, a distance of 2.5 gives 75.
// Testing the radius first keeps a zero radius out of the division.
float Explosion::DamageAt(float distance) const {
    if (radius <= 0 || distance >= radius) {
        return 0;
    }
    return (1 - distance / radius) * damage;
}

void Explosion::OnStart() {
    SpawnEffects();
    HurtAndPush();
    Destroy(object(), sound ? sound->length() : duration);
}

void Explosion::SpawnEffects() {
    const Transform& t = transform();
    for (const Template& effect : effects) {
        world().Clone(effect, t.position(), t.rotation());
    }
}

void Explosion::HurtAndPush() {
    LayerMask solid = kAllLayers;
    for (int layer : nonSolidLayers) {
        // The mask holds layers 0 to 31; other numbers in scene data are skipped.
        if (layer >= 0 && layer < 32) {
            solid &= ~LayerBit(layer);
        }
    }
    const Vec3 centre = transform().position();
    struct Hurt {
        // Held as a Ref and tested again before sending, because an earlier message may have
        // removed the object.
        Ref<GameObject> object;
        float amount;
    };
    std::vector<Hurt> hurt;
    std::vector<PhysicsBody*> pushed;
    // Every volume in range is hurt on its own, so an object with several volumes in range
    // takes the damage once per volume.
    for (Collider* volume : PhysicsWorld::Of(world()).OverlapSphere(centre, radius, solid)) {
        const float amount = DamageAt(glm::distance(volume->worldCenter(), centre));
        GameObject* target = &volume->object();
        if (target != &object()) {
            hurt.push_back({target, amount});
        }
        PhysicsBody* body = volume->attachedBody();
        // Unlike damage, the push is given once per body, however many of its volumes were found.
        if (body && &body->object() != &object() &&
            std::find(pushed.begin(), pushed.end(), body) == pushed.end()) {
            pushed.push_back(body);
        }
    }
    for (PhysicsBody* body : pushed) {
        body->AddExplosionForce(force, centre, radius, upwardsModifier);
    }
    // Last, since a receiver may remove what it was told about.
    for (const Hurt& h : hurt) {
        // A large volume can reach into the sphere with its centre outside it. Its amount is then
        // 0 and no message is sent, though its body is still pushed.
        if (h.object && h.amount > 0) {
            h.object->BroadcastMessage("Damage", h.amount);
        }
    }
}

void Explosion::Describe(Fields& f) {
    Behaviour::Describe(f);
    GUNNER_FIELD(f, radius);
    GUNNER_FIELD(f, damage);
    GUNNER_FIELD(f, force);
    GUNNER_FIELD(f, upwardsModifier);
    GUNNER_FIELD(f, nonSolidLayers);
    GUNNER_FIELD(f, effects);
    GUNNER_FIELD(f, sound);
    GUNNER_FIELD(f, duration);
}

}  // namespace engine
