/*
 * Moves a bomb by hand on top of its physics body's own motion. OnStart settles the target once,
 * and OnFrame then hands it to Fall each frame. Both steps are static and take all they need as
 * arguments, so other ordnance can share them.
 */
#include "combat/bomb_script.h"

#include "platform/core/world.h"
#include "platform/physics/physics_body.h"

namespace game {

using namespace engine;

void BombScript::Describe(Fields& f) {
    Behaviour::Describe(f);
    GUNNER_FIELD(f, doBomb);
    GUNNER_FIELD(f, velocity);
    GUNNER_FIELD(f, target);
}

void BombScript::DescribeMethods(MethodTable& m) {
    Behaviour::DescribeMethods(m);
}

void BombScript::OnStart() {
    StartFalling(transform(), doBomb, target);
}

void BombScript::OnFrame() {
    Fall(transform(), velocity, target.get(), 8.0f, deltaTime());
}

void BombScript::StartFalling(Transform& bomb, bool doBomb, Ref<Transform>& target) {
    if (doBomb) {
        if (auto* body = bomb.object().GetComponent<PhysicsBody>()) {
            body->SetVelocity(Vec3(0));
        }
    }
    // A target set beforehand wins. With no "Player" in the world it stays empty, and Fall then
    // leaves the nose alone.
    if (!target) {
        if (GameObject* player = bomb.object().world()->FindWithTag("Player")) {
            target = &player->transform();
        }
    }
}

void BombScript::Fall(Transform& bomb, float velocity, const Transform* target, float sink,
                      float dt) {
    if (auto* body = bomb.object().GetComponent<PhysicsBody>()) {
        body->SetVelocity(body->velocity() + bomb.forward() * velocity * dt);
    }
    bomb.Translate(kForward * dt * velocity, Space::World);
    // `velocity` scales the sink too: at velocity 2 and sink 8 the bomb drops 16 units a second.
    bomb.Translate(-kUp * dt * velocity * sink, Space::World);
    if (target) {
        // The aim is the ship's position taken as a direction from the world's origin.
        const Quat aim = LookRotation(target->position());
        // Turns by a share of the angle left: with dt 0.02 that is 1% a frame, so the turn slows
        // as it closes.
        bomb.SetRotation(Slerp(bomb.rotation(), aim, dt * 0.5f));
    }
}

}  // namespace game
