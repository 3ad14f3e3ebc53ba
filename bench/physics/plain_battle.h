#pragma once

// The battle as a plain Bullet program would play it, every round a body under Bullet's own
// continuous collision: the same shapes and motions, without the engine's objects,
// placements or events.

#include "battle_plan.h"

#include <memory>
#include <vector>

namespace bench_physics {

class PlainBattle {
public:
    explicit PlainBattle(const BattlePlan& plan);
    ~PlainBattle();
    void Frame();
    int hits() const;

private:
    struct Bullet;
    std::unique_ptr<Bullet> bullet_;
};

}  // namespace bench_physics
