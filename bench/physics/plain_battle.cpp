#include "plain_battle.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>

namespace bench_physics {

namespace {

constexpr int kRoundGroup = 1 << 6;
constexpr int kOtherGroup = btBroadphaseProxy::DefaultFilter;
constexpr btScalar kGrazing = 0.05f;

btVector3 ToBullet(Vec3 v) {
    return {v.x, v.y, v.z};
}

btTransform ToBullet(const BattlePlan::Placement& at) {
    const Quat& q = at.rotation;
    return btTransform(btQuaternion(q.x, q.y, q.z, q.w), ToBullet(at.position));
}

}  // namespace

struct PlainBattle::Bullet {
    struct Round {
        std::unique_ptr<btRigidBody> body;
        int generation = 0;
        double firedAt = 0;
        bool hit = false;
    };

    Bullet(const BattlePlan& battle, Rounds kind)
        : plan(battle),
          mode(kind),
          dispatcher(&configuration),
          world(&dispatcher, &broadphase, &solver, &configuration),
          aircraftShape(ToBullet(BattlePlan::kAircraftSize * 0.5f)),
          roundShape(BattlePlan::kRoundRadius),
          seaShape(btVector3(0, 1, 0), 0) {
        configuration.setPlaneConvexMultipointIterations();
        configuration.setConvexConvexMultipointIterations();
        world.setGravity(btVector3(0, -9.81f, 0));
        sea.setCollisionShape(&seaShape);
        sea.setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
        world.addCollisionObject(&sea, kOtherGroup, btBroadphaseProxy::AllFilter);

        btVector3 inertia;
        aircraftShape.calculateLocalInertia(BattlePlan::kAircraftMass, inertia);
        for (int i = 0; i < BattlePlan::kAircraft; ++i) {
            auto body = std::make_unique<btRigidBody>(BattlePlan::kAircraftMass, nullptr,
                                                      &aircraftShape, inertia);
            body->setWorldTransform(ToBullet(plan.Aircraft(i, 0)));
            world.addRigidBody(body.get(), kOtherGroup, btBroadphaseProxy::AllFilter);
            body->setGravity(btVector3(0, 0, 0));
            aircraft.push_back(std::move(body));
        }
        roundShape.calculateLocalInertia(BattlePlan::kRoundMass, inertia);
        rounds.resize(BattlePlan::kRounds);
        for (int i = 0; i < BattlePlan::kRounds; ++i) {
            Round& round = rounds[static_cast<std::size_t>(i)];
            round.body = std::make_unique<btRigidBody>(BattlePlan::kRoundMass, nullptr, &roundShape,
                                                       inertia);
            round.body->setUserIndex(i);
            if (kind == Rounds::Continuous) {
                round.body->setCcdMotionThreshold(BattlePlan::kRoundRadius);
                round.body->setCcdSweptSphereRadius(BattlePlan::kRoundRadius);
            }
            world.addRigidBody(round.body.get(), kRoundGroup,
                               btBroadphaseProxy::AllFilter & ~kRoundGroup);
        }
        for (int i = 0; i < BattlePlan::kRounds; ++i) {
            Fire(i);
        }
    }

    void Fire(int index) {
        Round& round = rounds[static_cast<std::size_t>(index)];
        const BattlePlan::Shot shot =
            plan.Fire(index, round.generation++, static_cast<float>(time));
        const btTransform at(btQuaternion::getIdentity(), ToBullet(shot.from));
        round.body->setWorldTransform(at);
        round.body->setInterpolationWorldTransform(at);
        round.body->setLinearVelocity(ToBullet(shot.velocity));
        round.body->activate(true);
        round.firedAt = time;
        round.hit = false;
    }

    void Frame() {
        for (int i = 0; i < BattlePlan::kAircraft; ++i) {
            btRigidBody& body = *aircraft[static_cast<std::size_t>(i)];
            const btTransform at = ToBullet(plan.Aircraft(i, static_cast<float>(time)));
            body.setWorldTransform(at);
            body.setInterpolationWorldTransform(at);
            body.activate(true);
            world.updateSingleAabb(&body);
        }
        for (int i = 0; i < BattlePlan::kRounds; ++i) {
            Round& round = rounds[static_cast<std::size_t>(i)];
            if (round.hit) {
                ++hits;
            }
            if (round.hit || time - round.firedAt >= BattlePlan::kRoundLife) {
                Fire(i);
            }
        }
        time += BattlePlan::kFrameTime;
        while (stepped + BattlePlan::kStep <= time + 1e-7) {
            stepped += BattlePlan::kStep;
            Step();
        }
    }

    void Step() {
        if (mode == Rounds::Swept) {
            for (Round& round : rounds) {
                Sweep(round);
            }
        }
        world.stepSimulation(BattlePlan::kStep, 0, BattlePlan::kStep);
        const int manifolds = dispatcher.getNumManifolds();
        for (int i = 0; i < manifolds; ++i) {
            const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
            for (int j = 0; j < manifold.getNumContacts(); ++j) {
                if (manifold.getContactPoint(j).getDistance() <= 0.001f) {
                    MarkHit(manifold.getBody0());
                    MarkHit(manifold.getBody1());
                    break;
                }
            }
        }
    }

    void MarkHit(const btCollisionObject* object) {
        if (object->getUserIndex() >= 0) {
            rounds[static_cast<std::size_t>(object->getUserIndex())].hit = true;
        }
    }

    void Sweep(Round& round) {
        btRigidBody& body = *round.body;
        const btScalar step = BattlePlan::kStep;
        const btScalar radius = BattlePlan::kRoundRadius;
        const btVector3 velocity = body.getLinearVelocity();
        const btVector3 next = velocity + body.getGravity() * step;
        const btScalar travel = next.length() * step;
        if (travel <= radius) {
            return;
        }
        const btVector3 direction = next / next.length();
        btTransform placement = body.getWorldTransform();
        const btVector3 from = placement.getOrigin();
        const btScalar reach = travel + radius / kGrazing;
        const btVector3 to = from + direction * reach;
        btCollisionWorld::ClosestRayResultCallback hit(from, to);
        hit.m_collisionFilterGroup = kRoundGroup;
        hit.m_collisionFilterMask = btBroadphaseProxy::AllFilter & ~kRoundGroup;
        world.rayTest(from, to, hit);
        if (!hit.hasHit()) {
            return;
        }
        const btVector3 normal = hit.m_hitNormalWorld.normalized();
        const btScalar facing = std::max<btScalar>(-direction.dot(normal), kGrazing);
        btScalar advance = hit.m_closestHitFraction * reach - radius / facing;
        if (advance > travel) {
            return;
        }
        advance = std::max<btScalar>(advance, 0);
        const btScalar inward = velocity.dot(normal);
        const btVector3 along = inward < 0 ? velocity - normal * inward : velocity;
        body.setLinearVelocity(along);
        placement.setOrigin(placement.getOrigin() + direction * advance -
                            along * (advance / travel * step));
        body.setWorldTransform(placement);
        body.setInterpolationWorldTransform(placement);
        if (const btRigidBody* target = btRigidBody::upcast(hit.m_collisionObject);
            target && target->getInvMass() > 0) {
            const btScalar approach = -next.dot(normal);
            const btScalar massB = 1 / target->getInvMass();
            const btScalar impulse =
                approach * BattlePlan::kRoundMass * massB / (BattlePlan::kRoundMass + massB);
            auto* pushed = const_cast<btRigidBody*>(target);
            pushed->activate(true);
            pushed->applyImpulse(-normal * impulse,
                                 hit.m_hitPointWorld - pushed->getWorldTransform().getOrigin());
        }
        round.hit = true;
    }

    const BattlePlan& plan;
    Rounds mode;
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher;
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world;
    btBoxShape aircraftShape;
    btSphereShape roundShape;
    btStaticPlaneShape seaShape;
    btCollisionObject sea;
    std::vector<std::unique_ptr<btRigidBody>> aircraft;
    std::vector<Round> rounds;
    double time = 0;
    double stepped = 0;
    int hits = 0;
};

PlainBattle::PlainBattle(const BattlePlan& plan, Rounds rounds)
    : bullet_(std::make_unique<Bullet>(plan, rounds)) {}

PlainBattle::~PlainBattle() {
    for (auto& body : bullet_->aircraft) {
        bullet_->world.removeRigidBody(body.get());
    }
    for (auto& round : bullet_->rounds) {
        bullet_->world.removeRigidBody(round.body.get());
    }
    bullet_->world.removeCollisionObject(&bullet_->sea);
}

void PlainBattle::Frame() {
    bullet_->Frame();
}

int PlainBattle::hits() const {
    return bullet_->hits;
}

}  // namespace bench_physics
