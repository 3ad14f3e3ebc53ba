/*
 * Plays the battle with one Bullet body per round and finds hits by reading the contacts after
 * each step. Frame first lets Refire count and relaunch rounds, then has the sky move the aircraft
 * and call Step for each fixed step due. Step marks rounds through their user index, and the next
 * Frame reads those marks. PlainBattle itself only forwards, which keeps Bullet's types out of its
 * header.
 */
#include "plain_battle.h"

#include "bullet_sky.h"

namespace bench_physics {

namespace {
// A bit above Bullet's own filter groups. Rounds leave it out of their mask, so they pass through
// each other.
constexpr int kRoundGroup = 1 << 6;
}

struct PlainBattle::Bullet {
    struct Round {
        std::unique_ptr<btRigidBody> body;
        int generation = 0;
        double firedAt = 0;
        bool hit = false;
    };

    explicit Bullet(const BattlePlan& battle)
        : plan(battle),
          sky(battle, btBroadphaseProxy::DefaultFilter),
          roundShape(BattlePlan::kRoundRadius) {
        btVector3 inertia;
        roundShape.calculateLocalInertia(BattlePlan::kRoundMass, inertia);
        rounds.resize(static_cast<std::size_t>(plan.rounds));
        for (int i = 0; i < plan.rounds; ++i) {
            Round& round = rounds[static_cast<std::size_t>(i)];
            round.body = std::make_unique<btRigidBody>(BattlePlan::kRoundMass, nullptr, &roundShape,
                                                       inertia);
            round.body->setUserIndex(i);
            // Continuous collision applies once a step's motion exceeds this threshold. At 1000
            // units per second a round covers 20 units in a step, far more than 0.05.
            round.body->setCcdMotionThreshold(BattlePlan::kRoundRadius);
            round.body->setCcdSweptSphereRadius(BattlePlan::kRoundRadius);
            sky.world().addRigidBody(round.body.get(), kRoundGroup,
                                     btBroadphaseProxy::AllFilter & ~kRoundGroup);
        }
        for (int i = 0; i < plan.rounds; ++i) {
            Fire(i);
        }
    }

    // Runs before the members are destroyed, while the bodies still exist; otherwise the world
    // would be left pointing at freed rounds.
    ~Bullet() {
        for (auto& round : rounds) {
            sky.world().removeRigidBody(round.body.get());
        }
    }

    void Fire(int index) {
        Round& round = rounds[static_cast<std::size_t>(index)];
        const BattlePlan::Shot shot =
            plan.Fire(index, round.generation++, static_cast<float>(sky.time()));
        const btTransform at(btQuaternion::getIdentity(), ToBullet(shot.from));
        round.body->setWorldTransform(at);
        // Bullet keeps this transform separately, so it would otherwise stay at the end of the
        // last flight.
        round.body->setInterpolationWorldTransform(at);
        round.body->setLinearVelocity(ToBullet(shot.velocity));
        round.body->activate(true);
        round.firedAt = sky.time();
        round.hit = false;
    }

    void Frame() {
        hits += Refire(rounds, sky.time(), [this](int i) { Fire(i); });
        sky.Frame([this] { Step(); });
    }

    void Step() {
        // Zero substeps make Bullet advance by exactly the time given, since the sky has already
        // split the frames: six frames of 1/60 s hold five steps of 0.02 s.
        sky.world().stepSimulation(BattlePlan::kStep, 0, BattlePlan::kStep);
        btCollisionDispatcher& dispatcher = sky.dispatcher();
        const int manifolds = dispatcher.getNumManifolds();
        for (int i = 0; i < manifolds; ++i) {
            const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
            for (int j = 0; j < manifold.getNumContacts(); ++j) {
                // A manifold can hold points where the shapes are near but still apart, with a
                // positive distance. One touching point is enough, so the break ends the search of
                // this manifold only.
                if (manifold.getContactPoint(j).getDistance() <= 0.001f) {
                    MarkHit(manifold.getBody0());
                    MarkHit(manifold.getBody1());
                    break;
                }
            }
        }
    }

    void MarkHit(const btCollisionObject* object) {
        // Aircraft and sea keep Bullet's default index of -1 and are passed over.
        if (object->getUserIndex() >= 0) {
            rounds[static_cast<std::size_t>(object->getUserIndex())].hit = true;
        }
    }

    const BattlePlan& plan;
    BulletSky sky;
    btSphereShape roundShape;
    std::vector<Round> rounds;
    int hits = 0;
};

PlainBattle::PlainBattle(const BattlePlan& plan) : bullet_(std::make_unique<Bullet>(plan)) {}

PlainBattle::~PlainBattle() = default;

void PlainBattle::Frame() {
    bullet_->Frame();
}

int PlainBattle::hits() const {
    return bullet_->hits;
}

}  // namespace bench_physics
