#pragma once

// The enemy bomber's pilot. At start-up it hands the flying to the flight controller on its
// object (autopilot on) and finds the battle area's centre; from then on the path is the
// controller's. It carries an attack pilot's settings, which nothing in the game acts on.

#include "aircraft/battle_center.h"

#include "platform/core/behaviour.h"
#include "platform/flight/flight_controller.h"

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace game {

enum class AIState : std::int32_t { Idle = 0, Patrol = 1, Attacking = 2, TurnPosition = 3 };
enum class TargetBehavior : std::int32_t { Static = 0, Moving = 1, Flying = 2 };

class AIBomber : public engine::Behaviour {
public:
    std::vector<std::string> TargetTag;
    engine::Ref<engine::GameObject> Target;
    float TimeToLock = 0;
    float AttackDirection = 0.5f;
    float DistanceLock = std::numeric_limits<float>::max();
    float DistanceAttack = 300;
    engine::Vec3 BattlePosition{0};
    engine::Ref<BattleCenter> CenterOfBattle;
    float FlyDistance = 1000;
    AIState AIstate = AIState::Patrol;
    // Not scene-set.
    std::int32_t WeaponSelected = 0;
    std::int32_t AttackRate = 80;

    void Describe(engine::Fields& f) override;

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    float timestatetemp = 0;
    float timetolockcount = 0;
    engine::Ref<engine::FlightController> flight;
    [[maybe_unused]] bool attacking = false;
    [[maybe_unused]] engine::Vec3 directionTurn{0};
    [[maybe_unused]] TargetBehavior targetHavior = TargetBehavior::Static;
    [[maybe_unused]] engine::Vec3 targetpositionTemp{0};
    [[maybe_unused]] float dot = 0;
};

}  // namespace game
