/*
 * Plays the battle with engine objects and counts the rounds that hit. The constructor builds the
 * scene and fires every round once; each Frame then places the aircraft, deals with the rounds and
 * steps the world last. A contact raises the flag in a round's RoundWatch, which the following
 * Frame reads, so hits are counted one frame later.
 */
#include "engine_battle.h"

#include "platform/core/behaviour.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/physics_body.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/plane_collider.h"
#include "platform/physics/sphere_collider.h"

namespace bench_physics {

using namespace engine;

class RoundWatch : public Behaviour {
public:
    // The flag stays up until FireRound lowers it, so several contacts of one flight count as one
    // hit.
    void OnContactEnter(const Contact&) override { hit = true; }
    bool hit = false;
};

EngineBattle::EngineBattle(const BattlePlan& plan) : plan_(plan) {
    PhysicsWorld& physics = PhysicsWorld::Of(world_);
    // Rounds start close together around the ship; this keeps them from hitting one another.
    physics.SetLayersCollide(BattlePlan::kRoundLayer, BattlePlan::kRoundLayer, false);
    world_.CreateObject("sea").AddComponent<PlaneCollider>();
    for (int i = 0; i < plan_.aircraft; ++i) {
        GameObject& aircraft = world_.CreateObject("aircraft");
        const BattlePlan::Placement at = plan_.Aircraft(i, 0);
        aircraft.transform().SetPositionAndRotation(at.position, at.rotation);
        aircraft.AddComponent<BoxCollider>().size = BattlePlan::kAircraftSize;
        auto& body = aircraft.AddComponent<PhysicsBody>();
        body.mass = BattlePlan::kAircraftMass;
        body.useGravity = false;
        aircraft_.push_back(&aircraft.transform());
    }
    rounds_.resize(static_cast<std::size_t>(plan_.rounds));
    for (int i = 0; i < plan_.rounds; ++i) {
        GameObject& object = world_.CreateObject("round");
        object.SetLayer(BattlePlan::kRoundLayer);
        object.AddComponent<SphereCollider>().radius = BattlePlan::kRoundRadius;
        Round& round = rounds_[static_cast<std::size_t>(i)];
        round.body = &object.AddComponent<PhysicsBody>();
        round.body->mass = BattlePlan::kRoundMass;
        round.watch = &object.AddComponent<RoundWatch>();
        // Comes last because FireRound uses both the body and the watch.
        FireRound(i, round);
    }
}

void EngineBattle::FireRound(int index, Round& round) {
    const float now = world_.clock().time();
    // The first firing is generation 0, and each later one draws new numbers from the next
    // generation.
    const BattlePlan::Shot shot = plan_.Fire(index, round.generation++, now);
    round.body->transform().SetPositionAndRotation(shot.from, LookRotation(shot.velocity));
    round.body->SetVelocity(shot.velocity);
    round.watch->hit = false;
    round.firedAt = now;
}

void EngineBattle::Frame() {
    const float now = world_.clock().time();
    for (int i = 0; i < plan_.aircraft; ++i) {
        const BattlePlan::Placement at = plan_.Aircraft(i, now);
        aircraft_[static_cast<std::size_t>(i)]->SetPositionAndRotation(at.position, at.rotation);
    }
    for (int i = 0; i < plan_.rounds; ++i) {
        Round& round = rounds_[static_cast<std::size_t>(i)];
        if (round.watch->hit) {
            ++hits_;
        }
        // A round that has hit and also run out of time is still fired only once. Without a hit it
        // flies for about 90 frames.
        if (round.watch->hit || now - round.firedAt >= BattlePlan::kRoundLife) {
            FireRound(i, round);
        }
    }
    world_.StepFrame(BattlePlan::kFrameTime);
}

}  // namespace bench_physics
