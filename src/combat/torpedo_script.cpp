/*
 * Switches from falling to running when attack is set at the first touch of the water, and never
 * back. The fall is shared with BombScript; the run is done here, moving first and turning
 * afterwards, so each step uses the heading left by the frame before.
 */
#include "combat/torpedo_script.h"

#include "combat/bomb_script.h"

#include "platform/core/world.h"
#include "platform/physics/collider.h"
#include "platform/physics/contact.h"

namespace game {

using namespace engine;

void TorpedoScript::Describe(Fields& f) {
    Behaviour::Describe(f);
    GUNNER_FIELD(f, doBomb);
    GUNNER_FIELD(f, velocity);
    GUNNER_FIELD(f, target);
    GUNNER_FIELD(f, waterParticle);
    GUNNER_FIELD(f, waterSplash);
}

void TorpedoScript::DescribeMethods(MethodTable& m) {
    Behaviour::DescribeMethods(m);
}

void TorpedoScript::OnStart() {
    BombScript::StartFalling(transform(), doBomb, target);
}

void TorpedoScript::OnFrame() {
    const float dt = deltaTime();
    if (dt <= 0) {
        return;  // the wake marks where it ran: nothing while game time stands still
    }
    if (attack) {
        Run(dt);
    } else {
        BombScript::Fall(transform(), velocity, target.get(), 16.0f, dt);
    }
}

void TorpedoScript::Run(float dt) {
    transform().Translate(transform().forward() * dt * 100.0f, Space::World);
    if (target) {
        const Quat facing = LookRotation(target->position() - transform().position());
        // The weight is far above 1 almost at once, 1000 at 2 s of game time, so the torpedo faces
        // the target without easing round.
        transform().SetRotation(Nlerp(transform().rotation(), facing, gameTime() * speed));
    }
    if (waterSplash) {
        Clone(waterSplash, transform().position(), Identity());
    }
}

void TorpedoScript::OnContactEnter(const Contact& contact) {
    if (!contact.otherObject().CompareTag("Water") || attack) {
        return;
    }
    attack = true;
    if (target) {
        const Vec3 ahead = target->position();
        // Looking at the target from the torpedo's own height levels it, so its first step runs
        // flat instead of continuing the dive.
        transform().LookAt(Vec3(ahead.x, transform().position().y, ahead.z));
    }
    if (waterParticle) {
        Clone(waterParticle, transform().position(), Identity());
    }
}

}  // namespace game
