/*
 * Moves rounds as simple records and uses Bullet only for the aircraft, the sea and the ray
 * queries. Frame relaunches rounds that hit or ran out of time, then sweeps every round before
 * each Bullet step, so a hit's impulse takes effect in that same step. A hit flag set by Sweep
 * stops the round until Refire counts it in the next frame.
 */
#include "record_battle.h"

#include "bullet_sky.h"

#include <algorithm>

namespace bench_physics {

namespace {
// Lower limit for how squarely a round meets a surface. It caps the pull-back in Sweep at 0.05 /
// 0.05 = 1 unit.
constexpr btScalar kGrazing = 0.05f;
}

struct RecordBattle::Bullet {
    struct Round {
        btVector3 position{0, 0, 0};
        btVector3 velocity{0, 0, 0};
        int generation = 0;
        double firedAt = 0;
        bool hit = false;
    };

    explicit Bullet(const BattlePlan& battle) : plan(battle), sky(battle, 1) {
        rounds.resize(static_cast<std::size_t>(plan.rounds));
        for (int i = 0; i < plan.rounds; ++i) {
            Fire(i);
        }
    }

    void Fire(int index) {
        Round& round = rounds[static_cast<std::size_t>(index)];
        const BattlePlan::Shot shot =
            plan.Fire(index, round.generation++, static_cast<float>(sky.time()));
        round.position = ToBullet(shot.from);
        round.velocity = ToBullet(shot.velocity);
        round.firedAt = sky.time();
        round.hit = false;
    }

    void Frame() {
        hits += Refire(rounds, sky.time(), [this](int i) { Fire(i); });
        sky.Frame([this] {
            for (Round& round : rounds) {
                Sweep(round);
            }
            sky.world().stepSimulation(BattlePlan::kStep, 0, BattlePlan::kStep);
        });
    }

    void Sweep(Round& round) {
        const btScalar step = BattlePlan::kStep;
        const btScalar radius = BattlePlan::kRoundRadius;
        const btVector3 next = round.velocity + gravity * step;
        const btScalar travel = next.length() * step;
        round.velocity = next;
        // A round that has hit waits in place for Fire, which overwrites its velocity. Zero travel
        // would leave no direction to normalise.
        if (round.hit || travel <= 0) {
            return;
        }
        const btVector3 direction = next / next.length();
        const btVector3 from = round.position;
        // The ray follows the centre, but the sphere touches earlier, so the ray looks ahead by
        // the largest pull-back: 21 units for a travel of 20.
        const btScalar reach = travel + radius / kGrazing;
        const btVector3 to = from + direction * reach;
        btCollisionWorld::ClosestRayResultCallback hit(from, to);
        sky.world().rayTest(from, to, hit);
        btScalar advance = travel;
        if (hit.hasHit()) {
            const btVector3 normal = hit.m_hitNormalWorld.normalized();
            const btScalar facing = std::max<btScalar>(-direction.dot(normal), kGrazing);
            // The centre stops radius / facing short of the surface. For a surface 10 units away
            // met at a facing of 0.5, that is 10 - 0.1 = 9.9.
            advance = hit.m_closestHitFraction * reach - radius / facing;
            if (advance <= travel) {
                // Negative when the round starts closer than its radius; the clamp keeps it from
                // being moved backwards.
                advance = std::max<btScalar>(advance, 0);
                if (btRigidBody* target = Pushable(hit.m_collisionObject)) {
                    const btScalar approach = -next.dot(normal);
                    const btScalar massB = 1 / target->getInvMass();
                    // The impulse that ends the approach of two masses without bounce, taking the
                    // target as at rest. For 0.02 against 2000 at 1000 units per second head-on it
                    // is about 20, which changes the aircraft's speed by about 0.01.
                    const btScalar impulse = approach * BattlePlan::kRoundMass * massB /
                                             (BattlePlan::kRoundMass + massB);
                    target->activate(true);
                    target->applyImpulse(
                        -normal * impulse,
                        hit.m_hitPointWorld - target->getWorldTransform().getOrigin());
                }
                round.velocity = btVector3(0, 0, 0);
                round.hit = true;
            } else {
                // Only the extra length of the ray met the surface, so the round flies its full
                // travel and may hit in a later step.
                advance = travel;
            }
        }
        round.position = from + direction * advance;
    }

    // The sea is a plain collision object, so upcast gives null and it takes no impulse. The mass
    // test also protects the division by the inverse mass in Sweep.
    static btRigidBody* Pushable(const btCollisionObject* object) {
        btRigidBody* body = btRigidBody::upcast(const_cast<btCollisionObject*>(object));
        return body && body->getInvMass() > 0 ? body : nullptr;
    }

    const BattlePlan& plan;
    const btVector3 gravity{0, -9.81f, 0};
    BulletSky sky;
    std::vector<Round> rounds;
    int hits = 0;
};

RecordBattle::RecordBattle(const BattlePlan& plan) : bullet_(std::make_unique<Bullet>(plan)) {}

RecordBattle::~RecordBattle() = default;

void RecordBattle::Frame() {
    bullet_->Frame();
}

int RecordBattle::hits() const {
    return bullet_->hits;
}

}  // namespace bench_physics
