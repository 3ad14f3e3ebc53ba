/*
 * Builds the sea and the aircraft in a Bullet world and flies the aircraft by overwriting their
 * transforms. Fly runs once per frame, before the clock advances and the fixed steps run. The plan
 * is kept by reference and must outlive this object.
 */
#include "bullet_sky.h"

namespace bench_physics {

namespace {

btTransform Placed(const BattlePlan::Placement& at) {
    const Quat& q = at.rotation;
    return btTransform(btQuaternion(q.x, q.y, q.z, q.w), ToBullet(at.position));
}

}  // namespace

btVector3 ToBullet(Vec3 v) {
    return {v.x, v.y, v.z};
}

BulletSky::BulletSky(const BattlePlan& plan, int group)
    : plan_(plan),
      dispatcher_(&configuration_),
      world_(&dispatcher_, &broadphase_, &solver_, &configuration_),
      aircraftShape_(ToBullet(BattlePlan::kAircraftSize * 0.5f)),
      seaShape_(btVector3(0, 1, 0), 0) {
    configuration_.setPlaneConvexMultipointIterations();
    configuration_.setConvexConvexMultipointIterations();
    world_.setGravity(btVector3(0, -9.81f, 0));
    sea_.setCollisionShape(&seaShape_);
    sea_.setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
    world_.addCollisionObject(&sea_, group, btBroadphaseProxy::AllFilter);

    btVector3 inertia;
    aircraftShape_.calculateLocalInertia(BattlePlan::kAircraftMass, inertia);
    for (int i = 0; i < plan_.aircraft; ++i) {
        auto body = std::make_unique<btRigidBody>(BattlePlan::kAircraftMass, nullptr,
                                                  &aircraftShape_, inertia);
        body->setWorldTransform(Placed(plan_.Aircraft(i, 0)));
        world_.addRigidBody(body.get(), group, btBroadphaseProxy::AllFilter);
        // Has to follow addRigidBody, which gives the body the world's gravity.
        body->setGravity(btVector3(0, 0, 0));
        aircraft_.push_back(std::move(body));
    }
}

// The world holds plain pointers, and aircraft_ is destroyed before world_, so the bodies must be
// taken out first.
BulletSky::~BulletSky() {
    for (auto& body : aircraft_) {
        world_.removeRigidBody(body.get());
    }
    world_.removeCollisionObject(&sea_);
}

void BulletSky::Fly() {
    for (int i = 0; i < plan_.aircraft; ++i) {
        btRigidBody& body = *aircraft_[static_cast<std::size_t>(i)];
        const btTransform at = Placed(plan_.Aircraft(i, static_cast<float>(time_)));
        body.setWorldTransform(at);
        body.setInterpolationWorldTransform(at);
        body.activate(true);
        // Writing the transform leaves the broadphase box at the old place; refreshing it lets
        // rays cast before the next step find the aircraft.
        world_.updateSingleAabb(&body);
    }
}

}  // namespace bench_physics
