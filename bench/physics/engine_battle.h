#pragma once

// The battle through the engine: scene objects with bodies and volumes, aircraft moved by
// setting their placements, rounds told of their hits by contact events.

#include "battle_plan.h"

#include "platform/core/world.h"

#include <vector>

namespace engine {
class PhysicsBody;
}

namespace bench_physics {

class RoundWatch;

class EngineBattle {
public:
    explicit EngineBattle(const BattlePlan& plan);
    void Frame();
    int hits() const { return hits_; }

private:
    struct Round {
        engine::PhysicsBody* body = nullptr;
        RoundWatch* watch = nullptr;
        int generation = 0;
        float firedAt = 0;
    };
    void FireRound(int index, Round& round);

    const BattlePlan& plan_;
    engine::World world_;
    std::vector<engine::Transform*> aircraft_;
    std::vector<Round> rounds_;
    int hits_ = 0;
};

}  // namespace bench_physics
