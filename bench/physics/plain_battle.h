#pragma once

// The battle as a plain Bullet program would play it: the same shapes and motions, without
// the engine's objects, placements or events.

#include "battle_plan.h"

#include <memory>
#include <vector>

namespace bench_physics {

class PlainBattle {
public:
    enum class Rounds {
        Swept,       // one ray per round and step, as the engine sweeps small fast spheres
        Continuous,  // Bullet's own continuous collision on every round
    };

    PlainBattle(const BattlePlan& plan, Rounds rounds);
    ~PlainBattle();
    void Frame();
    int hits() const;

private:
    struct Bullet;
    std::unique_ptr<Bullet> bullet_;
};

}  // namespace bench_physics
