/*
 * Checks what an Explosion does to the objects around it and how long it lasts. Target and Blast
 * place colliders and an explosion of radius 20 and damage 50; the first stepped frame sets it
 * off, and each DamageReceiver records the amounts it was sent. Expected amounts follow one linear
 * rule, 50 * (1 - distance / 20). The lifetime tests hold a Ref to the explosion's object and
 * count frames until it tests false.
 */
#include "platform/fps/explosion.h"
#include "platform/core/world.h"
#include "platform/physics/physics_body.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/sphere_collider.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <memory>
#include <vector>

using namespace engine;

namespace {

constexpr float kDt = 1.0f / 60.0f;

class DamageReceiver : public Behaviour {
public:
    std::vector<float> hits;
    void Damage(float amount) { hits.push_back(amount); }
    // Publishes Damage under its name so that it can be called by message. The base class adds its
    // own methods first, so they stay reachable too.
    static void DescribeMethods(MethodTable& m) {
        Behaviour::DescribeMethods(m);
        m.Add("Damage", &DamageReceiver::Damage);
    }
};

class Explosions : public ::testing::Test {
protected:
    // A volume of radius 0.5 at the given point, which can therefore touch the blast sphere from
    // slightly outside its radius.
    GameObject& Target(Vec3 at, int layer = 0) {
        GameObject& o = world.CreateObject("Target");
        o.SetLayer(layer);
        o.transform().SetPosition(at);
        o.AddComponent<SphereCollider>().radius = 0.5f;
        o.AddComponent<DamageReceiver>();
        return o;
    }
    Explosion& Blast(Vec3 at) {
        GameObject& o = world.CreateObject("Explosion");
        o.transform().SetPosition(at);
        auto& e = o.AddComponent<Explosion>();
        e.radius = 20;
        e.damage = 50;
        return e;
    }
    static std::vector<float> Hits(GameObject& o) { return o.GetComponent<DamageReceiver>()->hits; }

    World world;
};

TEST_F(Explosions, DamageFallsOffFromTheCentreToNothingAtTheRim) {
    Explosion& e = Blast({0, 0, 0});
    EXPECT_FLOAT_EQ(e.DamageAt(0), 50);
    EXPECT_FLOAT_EQ(e.DamageAt(10), 25);
    // 50 * (1 - 15 / 20) = 12.5. Past the rim the same formula would turn negative, -37.5 at 35,
    // so the result is held at 0.
    EXPECT_FLOAT_EQ(e.DamageAt(15), 12.5f);
    EXPECT_FLOAT_EQ(e.DamageAt(20), 0);
    EXPECT_FLOAT_EQ(e.DamageAt(35), 0);
}

TEST_F(Explosions, EveryVolumeInRangeIsSentItsShareOfTheDamage) {
    GameObject& centre = Target({0, 0, 0});
    GameObject& half = Target({10, 0, 0});
    GameObject& beyond = Target({0, 0, 30});
    // Its near side is at 19.7, inside the radius of 20, but its centre at 20.2 earns no damage.
    // The list must be empty, so a share of 0 is not sent at all.
    GameObject& rim = Target({0, 20.2f, 0});  // touches the sphere, centre outside it
    Blast({0, 0, 0});
    world.StepFrame(kDt);
    EXPECT_EQ(Hits(centre), std::vector<float>{50});
    ASSERT_EQ(Hits(half).size(), 1u);
    EXPECT_NEAR(Hits(half)[0], 25, 1e-4f);
    EXPECT_TRUE(Hits(beyond).empty());
    EXPECT_TRUE(Hits(rim).empty());
    world.StepFrame(kDt);
    EXPECT_EQ(Hits(centre).size(), 1u);  // once, at its start
}

TEST_F(Explosions, ChildrenShareTheDamageOfTheirObjectAndNonSolidLayersAreSpared) {
    GameObject& plane = Target({5, 0, 0});
    GameObject& pilot = world.CreateObject("Pilot");
    // The pilot has no volume of its own and is hurt through the plane's: 50 * (1 - 5 / 20) =
    // 37.5.
    pilot.transform().SetParent(&plane.transform(), false);
    pilot.AddComponent<DamageReceiver>();
    GameObject& water = Target({0, -5, 0}, 4);
    GameObject& ignored = Target({0, 5, 0}, 2);
    // Has a volume at the very centre but nothing to receive damage, which must not disturb the
    // blast.
    GameObject& noReceiver = world.CreateObject("Rock");
    noReceiver.AddComponent<SphereCollider>();
    Blast({0, 0, 0});
    world.StepFrame(kDt);
    ASSERT_EQ(Hits(pilot).size(), 1u);
    EXPECT_NEAR(Hits(pilot)[0], 37.5f, 1e-4f);
    EXPECT_TRUE(Hits(water).empty());
    EXPECT_TRUE(Hits(ignored).empty());
}

TEST_F(Explosions, BodiesInRangeArePushedAway) {
    GameObject& crate = Target({5, 0, 0});
    auto& body = crate.AddComponent<PhysicsBody>();
    // Without gravity and without the upward part, the push along +x away from the centre is the
    // only thing that moves the crate.
    body.useGravity = false;
    Explosion& e = Blast({0, 0, 0});
    e.force = 100;
    e.upwardsModifier = 0;
    for (int i = 0; i < 3; ++i) {
        world.StepFrame(kDt);
    }
    EXPECT_GT(body.velocity().x, 0.1f);
}

TEST_F(Explosions, EffectsAreSpawnedAndTheExplosionRemovesItselfAfterItsDuration) {
    auto smoke = std::make_shared<Blueprint>("smoke");
    smoke->AddObject("smoke");
    Explosion& e = Blast({3, 4, 5});
    // The same blueprint listed twice must give two objects, both at the place of the explosion.
    e.effects = {smoke, smoke};
    e.duration = 0.5f;
    Ref<GameObject> kept(e.object());
    world.StepFrame(kDt);
    int smokes = 0;
    for (GameObject* o : world.objects()) {
        if (o->name() == "smoke(Clone)") {
            ++smokes;
            EXPECT_EQ(o->transform().position(), Vec3(3, 4, 5));
        }
    }
    EXPECT_EQ(smokes, 2);
    // With the frame above this makes 26 frames, about 0.43 s, still short of 0.5 s. The 10 frames
    // after it reach 0.6 s.
    for (int i = 0; i < 25; ++i) {
        world.StepFrame(kDt);
    }
    EXPECT_TRUE(kept);
    for (int i = 0; i < 10; ++i) {
        world.StepFrame(kDt);
    }
    EXPECT_FALSE(kept);
}

TEST_F(Explosions, WithASoundItLastsAsLongAsTheSound) {
    Explosion& e = Blast({0, 0, 0});
    e.sound = std::make_shared<AudioClip>("boom", 100, std::vector<float>(150, 0.f));  // 1.5 s
    Ref<GameObject> kept(e.object());
    // 80 frames are about 1.33 s, before the sound ends; 20 more make about 1.67 s, after it.
    for (int i = 0; i < 80; ++i) {
        world.StepFrame(kDt);
    }
    EXPECT_TRUE(kept);
    for (int i = 0; i < 20; ++i) {
        world.StepFrame(kDt);
    }
    EXPECT_FALSE(kept);
}

TEST_F(Explosions, AnObjectWithSeveralVolumesInRangeIsHurtOncePerVolume) {
    GameObject& plane = Target({5, 0, 0});
    plane.AddComponent<SphereCollider>().center = Vec3(5, 0, 0);  // a second volume, 10 away
    Blast({0, 0, 0});
    world.StepFrame(kDt);
    std::vector<float> hits = Hits(plane);
    // The order in which the volumes are found is not part of the rule, so the hits are sorted
    // before comparing: 25 from the volume 10 away, 37.5 from the one 5 away.
    std::sort(hits.begin(), hits.end());
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_NEAR(hits[0], 25, 1e-4f);
    EXPECT_NEAR(hits[1], 37.5f, 1e-4f);
}

}  // namespace
