#pragma once

// The battle with rounds as plain records (position, velocity) beside a Bullet world that
// holds only the aircraft and the sea: each round is swept by one Bullet ray per step and
// stopped where it meets a surface. The least a round can cost on Bullet.

#include "battle_plan.h"

#include <memory>

namespace bench_physics {

class RecordBattle {
public:
    explicit RecordBattle(const BattlePlan& plan);
    ~RecordBattle();
    void Frame();
    int hits() const;

private:
    struct Bullet;
    std::unique_ptr<Bullet> bullet_;
};

}  // namespace bench_physics
