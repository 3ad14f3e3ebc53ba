#pragma once

// The Bullet side the plain battles share: a dynamics world with the sea and the aircraft,
// flown along the plan's circles, and the battle's clock of frames and fixed steps.

#include "battle_plan.h"

#include <btBulletDynamicsCommon.h>

#include <memory>
#include <vector>

namespace bench_physics {

btVector3 ToBullet(Vec3 v);

class BulletSky {
public:
    // The aircraft and the sea go in with `group` and collide with everything.
    BulletSky(const BattlePlan& plan, int group);
    ~BulletSky();
    BulletSky(const BulletSky&) = delete;
    BulletSky& operator=(const BulletSky&) = delete;

    // Flies the aircraft to where the plan has them now, moves the clock on by one frame and
    // calls `step` for each fixed step that falls due.
    template <class Step>
    void Frame(Step step) {
        Fly();
        time_ += BattlePlan::kFrameTime;
        while (stepped_ + BattlePlan::kStep <= time_ + 1e-7) {
            stepped_ += BattlePlan::kStep;
            step();
        }
    }

    double time() const { return time_; }
    btDiscreteDynamicsWorld& world() { return world_; }
    btCollisionDispatcher& dispatcher() { return dispatcher_; }

private:
    void Fly();

    const BattlePlan& plan_;
    btDefaultCollisionConfiguration configuration_;
    btCollisionDispatcher dispatcher_;
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver solver_;
    btDiscreteDynamicsWorld world_;
    btBoxShape aircraftShape_;
    btStaticPlaneShape seaShape_;
    btCollisionObject sea_;
    std::vector<std::unique_ptr<btRigidBody>> aircraft_;
    double time_ = 0;
    double stepped_ = 0;
};

// Counts the rounds that hit in the last frame and fires again each that hit or has flown its
// time (`fire(index)`); returns the hits.
template <class Round, class Fire>
int Refire(std::vector<Round>& rounds, double time, Fire fire) {
    int hits = 0;
    for (std::size_t i = 0; i < rounds.size(); ++i) {
        Round& round = rounds[i];
        hits += round.hit ? 1 : 0;
        if (round.hit || time - round.firedAt >= BattlePlan::kRoundLife) {
            fire(static_cast<int>(i));
        }
    }
    return hits;
}

}  // namespace bench_physics
